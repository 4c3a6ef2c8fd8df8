#pragma once

#include "instruments/optionpoint.hpp"

#include <ql/instruments/barrieroption.hpp>

namespace QuantLib {

//! The library's closed forms for barrier options on a flat market, with greeks by bumping.
/*! Vega and the rhos are per percentage point. */
class AnalyticGreeksBarrierEngine : public BarrierOption::engine {
  public:
    AnalyticGreeksBarrierEngine(Real x0, Rate rf, Rate div, Volatility vol)
    : market_(todaysMarket(x0, rf, div, vol)) {}

    const FlatMarket& market() const { return market_; }
    void calculate() const override;

    //! The value of an option with these terms, which must outlive the function.
    static OptionValue valueWith(const BarrierOption::arguments& terms);

  private:
    void addSpotGreeks(const OptionValue& value, const OptionPoint& point) const;

    FlatMarket market_;
};

} // namespace QuantLib
