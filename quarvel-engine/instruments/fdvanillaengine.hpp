#pragma once

#include "instruments/optiongrid.hpp"

#include <ql/instruments/vanillaoption.hpp>

namespace QuantLib {

//! Finite differences for American and Bermudan options on a flat market, with grid runs.
/*! Delta and gamma are read off the mesh; vega and the rhos are per percentage point. */
class FDVanillaOptionGreeksManyEngine : public VanillaOption::engine,
                                        public OneAssetOptionPortfolioCalculateMany {
  public:
    using OneAssetOptionPortfolioCalculateMany::OneAssetOptionPortfolioCalculateMany;

    void calculate() const override;
    Real resultAt(OptionResult result, const OptionPoint& point,
                  const Exercise& exercise) const override;
};

} // namespace QuantLib
