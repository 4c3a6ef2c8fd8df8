#pragma once

#include "instruments/optiongrid.hpp"

#include <ql/pricingengines/vanilla/analyticeuropeanengine.hpp>

namespace QuantLib {

//! The library's Black-Scholes engine on a flat market, with grid runs.
/*! Vega and the rhos are per unit. */
class AnalyticEuropeanManyEngine : public AnalyticEuropeanEngine,
                                   public OneAssetOptionPortfolioCalculateMany {
  public:
    explicit AnalyticEuropeanManyEngine(const ext::shared_ptr<FlatMarketProcess>& process)
    : AnalyticEuropeanEngine(process), market_(process->market()) {}

    const FlatMarket& market() const override { return market_; }

    //! The value of a European option, for which the point says all there is to know.
    static OptionValue valueWith(const Exercise& exercise);

  private:
    Real resultAt(OptionResult result, const OptionPoint& point,
                  const Exercise& exercise) const override;

    FlatMarket market_;
};

} // namespace QuantLib
