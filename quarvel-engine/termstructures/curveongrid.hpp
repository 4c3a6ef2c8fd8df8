#pragma once

#include "termstructures/curvefunctions.hpp"

#include <ql/timegrid.hpp>

#include <vector>

namespace QuantLib {

//! A snapshot of a curve's instantaneous forwards and discount factors at the times of a grid.
/*! The grid may reach past the curve's last pillar. Indexes are not checked. */
class CurveOnGrid {
  public:
    CurveOnGrid() = default;
    CurveOnGrid(const YieldTermStructure& curve, const TimeGrid& grid) {
        for (const Time t : grid) {
            forwards_.push_back(instantaneousForward(curve, t));
            discounts_.push_back(discount(curve, t, true));
        }
    }

    Size size() const { return forwards_.size(); }
    Rate precalculated_forward(Size i) const { return forwards_[i]; }
    DiscountFactor precalculated_discount(Size i) const { return discounts_[i]; }

  private:
    std::vector<Rate> forwards_;
    std::vector<DiscountFactor> discounts_;
};

} // namespace QuantLib
