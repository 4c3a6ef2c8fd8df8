#include "models/processes/g2process.hpp"

#include "math/meanreversion.hpp"

namespace QuantLib {
namespace {

Matrix covarianceRoot(Real first, Real second, Real correlation) {
    // Rounding can carry a correlation of 1 or -1 past it.
    const Real residual = std::sqrt(std::max(1.0 - correlation * correlation, 0.0));
    return {{first, 0.0}, {correlation * second, residual * second}};
}

} // namespace

Real factorCorrelation(Real a, Real b, Real rho, Time t) {
    return rho * decayIntegral(a + b, t) /
           std::sqrt(decayIntegral(2.0 * a, t) * decayIntegral(2.0 * b, t));
}

Array G2ExtProcess::drift(Time t, const Array& state) const {
    return {x_.drift(t, state[0]), y_.drift(t, state[1])};
}

Matrix G2ExtProcess::diffusion(Time t, const Array&) const {
    return covarianceRoot(sigma(t), eta(t), rho_);
}

Array G2ExtProcess::expectation(Time t0, const Array& state, Time dt) const {
    return {x_.expectation(t0, state[0], dt), y_.expectation(t0, state[1], dt)};
}

Matrix G2ExtProcess::stdDeviation(Time t0, const Array& state, Time dt) const {
    return covarianceRoot(x_.stdDeviation(t0, state[0], dt), y_.stdDeviation(t0, state[1], dt),
                          factorCorrelation(a(t0), b(t0), rho_, dt));
}

Matrix G2ExtProcess::covariance(Time t0, const Array& state, Time dt) const {
    const Matrix root = stdDeviation(t0, state, dt);
    return root * transpose(root);
}

void G2ExtProcess::set_mutable_value_preset(const TimeGrid& grid) {
    set_base_mutable_value_preset(grid);
    steps_.clear();
    const Array ones(2, 1.0);
    for (Size i = 0; i + 1 < grid.size(); ++i) {
        const Array decays = expectation(grid[i], ones, grid.dt(i));
        const Matrix root = stdDeviation(grid[i], ones, grid.dt(i));
        steps_.push_back({decays[0], decays[1], root[0][0], root[1][0], root[1][1]});
    }
}

void G2ExtProcess::evolve_factors(const std::vector<Array>& random, Array& x, Array& y) const {
    Real first = x[0] = x0(), second = y[0] = y0();
    for (Size i = 1; i <= steps_.size(); ++i) {
        const PreCalculatedValues& step = steps_[i - 1];
        const Real z1 = random[0][i], z2 = random[1][i];
        x[i] = first = first * step.xDecay + step.xx * z1;
        y[i] = second = second * step.yDecay + (step.yx * z1 + step.yy * z2);
    }
}

} // namespace QuantLib
