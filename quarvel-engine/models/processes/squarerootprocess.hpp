#pragma once

#include "models/processes/gridprocess.hpp"

#include <algorithm>
#include <cmath>

namespace QuantLib {

//! Euler's step of the square-root process. It can end below 0, where only the drift acts.
struct SquareRootStep {
    GaussianStep linear;
    Real operator()(Real x, Real z) const { return linear(x, z * std::sqrt(std::max(x, 0.0))); }
};

//! dx = speed (mean - x) dt + sigma sqrt(max(x, 0)) dW
class SquareRootProcessExt : public SteppedProcess<SquareRootStep> {
  public:
    SquareRootProcessExt(Real mean, Real speed, Volatility sigma, Real x0)
    : mean_(mean), speed_(speed), sigma_(sigma), x0_(x0) {}

    Real x0() const override { return x0_; }
    Real drift(Time, Real x) const override { return speed_ * (mean_ - x); }
    Real diffusion(Time, Real x) const override { return sigma_ * std::sqrt(std::max(x, 0.0)); }

  private:
    SquareRootStep step(Time, Time dt, Size) const override {
        return {{1.0 - speed_ * dt, speed_ * mean_ * dt, sigma_ * std::sqrt(dt)}};
    }

    Real mean_, speed_, sigma_, x0_;
};

} // namespace QuantLib
