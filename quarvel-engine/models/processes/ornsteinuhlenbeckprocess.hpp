#pragma once

#include "models/processes/gridprocess.hpp"

#include <ql/models/parameter.hpp>

namespace QuantLib {

//! dx = a(t) (level - x) dt + sigma(t) dW, with the parameters as at the start of each step.
class OrnsteinUhlenbeckProcess2 : public SteppedProcess<GaussianStep> {
  public:
    OrnsteinUhlenbeckProcess2(Parameter speed, Parameter volatility, Real x0, Real level);

    Real speed(Time t) const { return speed_(t); }
    Real volatility(Time t) const { return volatility_(t); }

    Real x0() const override { return x0_; }
    Real drift(Time t, Real x) const override { return speed_(t) * (level_ - x); }
    Real diffusion(Time t, Real) const override { return volatility_(t); }
    Real expectation(Time t0, Real x0, Time dt) const override;
    Real variance(Time t0, Real x0, Time dt) const override;
    Real stdDeviation(Time t0, Real x0, Time dt) const override;

  private:
    GaussianStep step(Time t0, Time dt, Size) const override;

    Parameter speed_, volatility_;
    Real x0_, level_;
};

} // namespace QuantLib
