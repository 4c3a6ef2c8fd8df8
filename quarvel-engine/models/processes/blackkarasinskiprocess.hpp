#pragma once

#include "models/processes/fittedprocess.hpp"

namespace QuantLib {

//! d ln r = (theta(t) - a(t) ln r) dt + sigma(t) dW, stepped exactly in the logarithm.
class BK1FactorProcess : public FittedProcess {
  public:
    //! The shifts of ln r belong to the points of the grid on which the process will be preset.
    BK1FactorProcess(const Handle<YieldTermStructure>& curve, const Parameter& a,
                     const Parameter& sigma, std::vector<Real> shifts = {})
    : FittedProcess(curve, a, sigma), shifts_(std::move(shifts)) {}

    Real alpha(Time, Size i) const override { return shifts_.at(i); }
    //! For each step of the preset grid, the constant theta that carries ln r along the shifts.
    const std::vector<Real>& theta() const { return theta_; }
    //! The mean rate at each point of the grid, exp(alpha + variance / 2).
    Array expectedPath(const TimeGrid& grid) const;

    Real drift(Time t, Real x) const override;
    Real diffusion(Time t, Real x) const override { return sigma(t) * x; }

    void set_mutable_value_preset(const TimeGrid& grid) override;
    void evolve_path(const TimeGrid&, const std::vector<Array>& random, Array& path) override;

  private:
    Real next(Time t0, Real x0, Time dt, Real dw) const override;

    std::vector<Real> shifts_, theta_;
};

} // namespace QuantLib
