#pragma once

#include "models/processes/ornsteinuhlenbeckprocess.hpp"

namespace QuantLib {

//! dx = -a(t) x dt + sigma(t) dW1 and dy = -b(t) y dt + eta(t) dW2 from 0, with dW1 dW2 = rho dt.
class G2ExtProcess : public OnGrid<StochasticProcess> {
  public:
    G2ExtProcess(const Parameter& a, const Parameter& sigma, const Parameter& b,
                 const Parameter& eta, Real rho)
    : x_(a, sigma, 0.0, 0.0), y_(b, eta, 0.0, 0.0), rho_(rho) {}

    Real x0() const { return x_.x0(); }
    Real y0() const { return y_.x0(); }
    Real a(Time t) const { return x_.speed(t); }
    Real sigma(Time t) const { return x_.volatility(t); }
    Real b(Time t) const { return y_.speed(t); }
    Real eta(Time t) const { return y_.volatility(t); }
    Real rho() const { return rho_; }

    using GridProcess::evolve, StochasticProcess::evolve;
    Size size() const override { return 2; }
    Array initialValues() const override { return {x0(), y0()}; }
    Array drift(Time t, const Array& state) const override;
    Matrix diffusion(Time t, const Array& state) const override;
    Array expectation(Time t0, const Array& state, Time dt) const override;
    //! The lower-triangular root of the step's exact covariance.
    Matrix stdDeviation(Time t0, const Array& state, Time dt) const override;
    Matrix covariance(Time t0, const Array& state, Time dt) const override;

    void set_mutable_value_preset(const TimeGrid& grid) override;
    //! Both factors over the preset grid.
    void evolve_factors(const std::vector<Array>& random, Array& x, Array& y) const;

  private:
    //! The coefficients of one step.
    struct PreCalculatedValues {
        Real xDecay, yDecay, xx, yx, yy;
    };

    OrnsteinUhlenbeckProcess2 x_, y_;
    Real rho_;
    std::vector<PreCalculatedValues> steps_;
};

//! The correlation of what the two factors gain over a time t.
Real factorCorrelation(Real a, Real b, Real rho, Time t);

} // namespace QuantLib
