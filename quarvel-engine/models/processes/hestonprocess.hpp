#pragma once

#include "models/processes/gridprocess.hpp"

#include <ql/processes/hestonprocess.hpp>

namespace QuantLib {

//! Heston's process by Andersen's quadratic-exponential scheme with the martingale correction.
/*! The first normal number of a step is the price's residual shock, the second the variance's. */
class HestonProcessExt : public OnGrid<HestonProcess> {
  public:
    using OnGrid<HestonProcess>::OnGrid;

    Array evolve(Time t0, const Array& x0, Time dt, const Array& dw) const override;
    using GridProcess::evolve;

    void set_mutable_value_preset(const TimeGrid& grid) override;
    void evolve_path(const TimeGrid&, const std::vector<Array>& random, Array& path) override;

  private:
    //! The new variance; the price grows by scale * exp(exponent).
    struct Move {
        Real variance, scale, exponent;
    };

    //! The coefficients of one step; the comments in the source file name them.
    struct Step {
        Real decay, meanFloor, spreadSlope, spreadFloor, drift, k2, k3, A;
        Move operator()(Real v, Real priceShock, Real varianceShock) const;
    };
    Step step(Time dt, Size index) const;

    Array rates_, scales_;
    std::vector<Step> steps_;
};

} // namespace QuantLib
