#pragma once

#include <ql/processes/blackscholesprocess.hpp>

namespace QuantLib {

//! A spot with constant rates and volatility, seen from a date that does not move.
/*! The rates are annually compounded, and time is Actual/365 (Fixed). */
struct FlatMarket {
    Real spot;
    Rate rf, div;
    Volatility vol;
    Date referenceDate;
};

//! The flat market seen from the present evaluation date.
FlatMarket todaysMarket(Real x0, Rate rf, Rate div, Volatility vol);

struct ProcessFactory {
    static ext::shared_ptr<GeneralizedBlackScholesProcess>
    generalizedblackscholesprocess(const FlatMarket& market);
};

} // namespace QuantLib
