#include "models/processes/hullwhiteprocess.hpp"

#include "math/meanreversion.hpp"
#include "termstructures/curvefunctions.hpp"

namespace QuantLib {

Real HullWhite1FactorProcess::convexity(Time t) const {
    const Real deviation = sigma(t) * decayIntegral(a(t), t);
    return 0.5 * deviation * deviation;
}

Real HullWhite1FactorProcess::alpha(Time t) const {
    return instantaneousForward(**curve_, t, false) + convexity(t);
}

Real HullWhite1FactorProcess::alpha(Time t, Size i) const {
    QL_REQUIRE(i < forwards_.size(), "point " << i << " is not on the preset grid");
    return forwards_.precalculated_forward(i) + convexity(t);
}

Real HullWhite1FactorProcess::drift(Time t, Real x) const {
    constexpr Time shift = 0.0001;
    const Rate forward = instantaneousForward(**curve_, t, false);
    const Real slope = (instantaneousForward(**curve_, t + shift, false) - forward) / shift;
    return a(t) * (forward - x) + slope + reversionVariance(a(t), sigma(t), t);
}

Real HullWhite1FactorProcess::expectation(Time t0, Real x0, Time dt) const {
    return step(t0, dt, stepIndex_)(x0, 0.0);
}

Real HullWhite1FactorProcess::variance(Time t0, Real, Time dt) const {
    return reversionVariance(a(t0), sigma(t0), dt);
}

Real HullWhite1FactorProcess::stdDeviation(Time t0, Real x0, Time dt) const {
    return std::sqrt(variance(t0, x0, dt));
}

void HullWhite1FactorProcess::set_mutable_value_preset(const TimeGrid& grid) {
    forwards_ = CurveOnGrid(**curve_, grid);
    FittedProcess::set_mutable_value_preset(grid);
}

Real HullWhite1FactorPositiveProcess::next(Time t0, Real x0, Time dt, Real dw) const {
    const Rate rate = HullWhite1FactorProcess::next(t0, x0, dt, dw);
    if (rate <= 0.0)
        return floorAtZero_ ? 0.0 : x0;
    return rate;
}

} // namespace QuantLib
