// What the option engines share: the numbers that a value depends on, and the greeks and the
// implied volatility that come of moving them. A `value` here is a function of an OptionPoint.
#pragma once

#include "instruments/flatmarket.hpp"

#include <ql/instruments/oneassetoption.hpp>

#include <functional>

namespace QuantLib {

//! A call or put on a flat market: all that a bump or a grid may move.
struct OptionPoint : FlatMarket {
    OptionPoint(const FlatMarket& market, const Option::arguments& terms);

    //! What exercise at today's spot would pay.
    Real payoff() const;
    bool hasTimeLeft() const { return maturity > referenceDate; }
    OptionPoint maturingADayEarlier() const;

    Option::Type type;
    Real strike;
    Date maturity; //!< the last exercise date
};

using OptionValue = std::function<Real(const OptionPoint&)>;

//! The option's terms, as it hands them to an engine.
template <class Arguments = Option::arguments>
Arguments termsOf(const Instrument& option) {
    Arguments terms;
    option.setupArguments(&terms);
    return terms;
}

//! The change of value per percentage point of a rate or the volatility, from a 1e-4 bump.
Real perPercentagePoint(Real FlatMarket::*input, const OptionValue& value, OptionPoint point,
                        Real valueAtPoint);

//! Fills vega and the two rhos, per percentage point, around the value that the results hold.
void addBumpedGreeks(OneAssetOption::results& results, const OptionValue& value,
                     const OptionPoint& point);

} // namespace QuantLib
