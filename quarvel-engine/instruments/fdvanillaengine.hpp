#pragma once

#include "instruments/optiongrid.hpp"

#include <ql/instruments/vanillaoption.hpp>

namespace QuantLib {

//! Finite differences for American and Bermudan options on a flat market.
/*! Delta and gamma are read off the mesh; vega and the rhos are per percentage point. */
class FDVanillaOptionGreeksEngine : public VanillaOption::engine {
  public:
    FDVanillaOptionGreeksEngine(Real x0, Rate rf, Rate div, Volatility vol)
    : market_(todaysMarket(x0, rf, div, vol)) {}

    const FlatMarket& market() const { return market_; }
    void calculate() const override;

    //! The value of an option with this exercise, which must outlive the function.
    static OptionValue valueWith(const Exercise& exercise);

  private:
    FlatMarket market_;
};

//! The same, with grid runs.
class FDVanillaOptionGreeksManyEngine : public FDVanillaOptionGreeksEngine,
                                        public OneAssetOptionPortfolioCalculateMany {
  public:
    using FDVanillaOptionGreeksEngine::FDVanillaOptionGreeksEngine;

    const FlatMarket& market() const override { return FDVanillaOptionGreeksEngine::market(); }

  private:
    Real resultAt(OptionResult result, const OptionPoint& point,
                  const Exercise& exercise) const override;
};

} // namespace QuantLib
