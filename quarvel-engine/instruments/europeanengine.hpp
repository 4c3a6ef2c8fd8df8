#pragma once

#include "instruments/optiongrid.hpp"

#include <ql/pricingengines/vanilla/analyticeuropeanengine.hpp>

namespace QuantLib {

//! The library's Black-Scholes engine on a flat market, with grid runs.
/*! Vega and the rhos are per unit. */
class AnalyticEuropeanManyEngine : public AnalyticEuropeanEngine,
                                   public OneAssetOptionPortfolioCalculateMany {
  public:
    explicit AnalyticEuropeanManyEngine(const FlatMarket& market);

    Real resultAt(OptionResult result, const OptionPoint& point,
                  const Exercise& exercise) const override;
};

} // namespace QuantLib
