#pragma once

#include "models/processes/gridprocess.hpp"

#include <ql/models/parameter.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

namespace QuantLib {

//! A short rate that is, or whose logarithm is, x + alpha(t), with dx = -a(t) x dt + sigma(t) dW.
/*! It starts at the curve's instantaneous forward rate; the shift alpha fits it to the curve. */
class FittedProcess : public SteppedProcess<GaussianStep> {
  public:
    Real x0() const override { return x0_; }
    Real a(Time t) const { return a_(t); }
    Real sigma(Time t) const { return sigma_(t); }
    //! The shift at point i of the preset grid, which lies at time t.
    virtual Real alpha(Time t, Size i) const = 0;

  protected:
    FittedProcess(Handle<YieldTermStructure> curve, Parameter a, Parameter sigma);
    GaussianStep step(Time t0, Time dt, Size index) const override;

    Handle<YieldTermStructure> curve_;

  private:
    Real x0_;
    Parameter a_, sigma_;
};

} // namespace QuantLib
