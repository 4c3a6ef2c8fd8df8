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

//! The Black-Scholes process of a flat market, which remembers the numbers it was built from.
class FlatMarketProcess : public GeneralizedBlackScholesProcess {
  public:
    explicit FlatMarketProcess(const FlatMarket& market);

    const FlatMarket& market() const { return market_; }

  private:
    FlatMarket market_;
};

struct ProcessFactory {
    //! The process of today's market.
    static ext::shared_ptr<FlatMarketProcess>
    generalizedblackscholesprocess(Real x0, Rate rf, Rate div, Volatility vol);
};

} // namespace QuantLib
