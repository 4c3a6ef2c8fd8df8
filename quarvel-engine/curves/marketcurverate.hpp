#pragma once

#include <ql/types.hpp>

#include <string>
#include <utility>

namespace QuantLib {

//! One market quote that enters a bootstrap.
struct MarketCurveRate {
    //! Swap and Bond shadow classes of the library, so always qualify them.
    enum Type : int { Cash, Swap, Bond };
    static Type parse(const std::string& text);

    MarketCurveRate() = default;
    MarketCurveRate(std::string tenor, Real rate, Type rateType)
    : tenor(std::move(tenor)), rate(rate), rateType(rateType) {}

    std::string tenor;
    Real rate = 0.0;
    Type rateType = Cash;
};

} // namespace QuantLib
