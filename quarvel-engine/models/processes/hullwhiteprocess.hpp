#pragma once

#include "models/processes/fittedprocess.hpp"
#include "termstructures/curveongrid.hpp"

namespace QuantLib {

//! dr = (theta(t) - a(t) r) dt + sigma(t) dW, stepped exactly.
class HullWhite1FactorProcess : public FittedProcess {
  public:
    HullWhite1FactorProcess(const Handle<YieldTermStructure>& curve, const Parameter& a,
                            const Parameter& sigma)
    : FittedProcess(curve, a, sigma) {}

    //! The expected short rate, f(t) + (sigma B(0, t))^2 / 2.
    Real alpha(Time t) const;
    Real alpha(Time t, Size i) const override;

    Real drift(Time t, Real x) const override;
    Real diffusion(Time t, Real) const override { return sigma(t); }
    Real expectation(Time t0, Real x0, Time dt) const override;
    Real variance(Time t0, Real x0, Time dt) const override;
    Real stdDeviation(Time t0, Real x0, Time dt) const override;

    void set_mutable_value_preset(const TimeGrid& grid) override;

  private:
    Real convexity(Time t) const;

    CurveOnGrid forwards_;
};

//! Hull-White with a floor: a step that does not end above 0 ends at 0, or else where it began.
class HullWhite1FactorPositiveProcess : public HullWhite1FactorProcess {
  public:
    HullWhite1FactorPositiveProcess(const Handle<YieldTermStructure>& curve, const Parameter& a,
                                    const Parameter& sigma, bool floorAtZero)
    : HullWhite1FactorProcess(curve, a, sigma), floorAtZero_(floorAtZero) {}

    void evolve_path(const TimeGrid& grid, const std::vector<Array>& random, Array& path) override {
        walk(grid, random, [&](const Array& state, Size i) { path[i] = state[0]; });
    }

  private:
    Real next(Time t0, Real x0, Time dt, Real dw) const override;

    bool floorAtZero_;
};

} // namespace QuantLib
