#include "models/processes/hestonprocess.hpp"

#include "math/exponentials.hpp"
#include "math/meanreversion.hpp"
#include "models/processes/pricegrowth.hpp"

// Given v, the next variance has the mean m = v decay + meanFloor and the variance 2 h, with
// h = v spreadSlope + spreadFloor. With psi = 2 h / m^2 it is drawn
//   - for psi < 1.5, as a (b + z)^2, where a b^2 = sqrt(m^2 - h) and a + a b^2 = m;
//   - otherwise as 0 with probability p, or else exponentially at the rate beta.
// The price then grows by
//   exp(drift - k3 v / 2 + k2 v' + sqrt(k3 (v + v')) z) / E[exp(A v')],
// whose mean is exp(drift).

namespace QuantLib {
namespace {

//! A draw of the next variance, with 1 / E[exp(A v')] as scale * exp(exponent).
struct VarianceDraw {
    Real variance, scale, exponent;
};

[[noreturn]] void refuseStep() {
    QL_FAIL("illegal value");
}

inline VarianceDraw quadraticDraw(Real m, Real h, Real A, Real z) {
    // The path waits for each variance in turn. This form has the division beside the second
    // root rather than ahead of it, and loses no digits where h is small.
    const Real square = m * m - h, ab2 = std::sqrt(square), inverse = 1.0 / (m + ab2);
    const Real a = h * inverse;
    const Real root = std::sqrt(ab2 * (m * h) + square * h); // a b (m + a b^2)
    const Real variance = (ab2 + a * (z * z)) + root * (2.0 * z * inverse);

    const Real room = 1.0 - 2.0 * A * a;
    if (!(room > 0.0))
        refuseStep();
    // Rounding can leave the expanded square just below 0.
    return {std::fabs(variance), std::sqrt(room), -A * ab2 / room};
}

VarianceDraw exponentialDraw(Real m, Real h, Real A, Real z) {
    const Real nonzero = 2.0 * m * m / (2.0 * h + m * m), beta = nonzero / m; // nonzero = 1 - p
    if (!(A < beta))
        refuseStep();
    const Real tail = 0.5 * std::erfc(z * M_SQRT1_2);
    return {tail >= nonzero ? 0.0 : std::log(nonzero / tail) / beta,
            1.0 / (1.0 + nonzero * A / (beta - A)), 0.0};
}

} // namespace

inline HestonProcessExt::Move HestonProcessExt::Step::operator()(Real v, Real priceShock,
                                                                 Real varianceShock) const {
    const Real m = v * decay + meanFloor, h = v * spreadSlope + spreadFloor;
    const auto [next, scale, exponent] = h < 0.75 * m * m ? quadraticDraw(m, h, A, varianceShock)
                                                          : exponentialDraw(m, h, A, varianceShock);
    return {next, scale,
            (exponent + k2 * next) + (drift - 0.5 * k3 * v) +
                std::sqrt(k3 * (v + next)) * priceShock};
}

HestonProcessExt::Step HestonProcessExt::step(Time dt, Size index) const {
    const Real integral = decayIntegral(kappa(), dt), spread = 0.5 * sigma() * sigma() * integral;
    Step step;
    step.decay = std::exp(-kappa() * dt);
    step.meanFloor = theta() * kappa() * integral;
    step.spreadSlope = spread * step.decay;
    step.spreadFloor = 0.5 * spread * step.meanFloor;
    step.drift = rates_.at(index) * dt;
    step.k2 = 0.5 * dt * (kappa() * rho() / sigma() - 0.5) + rho() / sigma();
    step.k3 = 0.5 * dt * (1.0 - rho() * rho());
    step.A = step.k2 + 0.5 * step.k3;
    return step;
}

Array HestonProcessExt::evolve(Time, const Array& x0, Time dt, const Array& dw) const {
    for (Size j = 0; j < 2; ++j)
        randoms_.at(j).at(stepIndex_) = dw[j];
    const Move move = step(dt, stepIndex_)(x0[1], dw[0], dw[1]);
    return {x0[0] * move.scale * std::exp(move.exponent), move.variance};
}

void HestonProcessExt::set_mutable_value_preset(const TimeGrid& grid) {
    set_base_mutable_value_preset(grid);
    rates_ = driftRates(**riskFreeRate(), **dividendYield(), grid);
    scales_ = Array(grid.size(), 1.0);
    steps_.clear();
    for (Size i = 1; i < grid.size(); ++i)
        steps_.push_back(step(grid.dt(i - 1), i));
}

void HestonProcessExt::evolve_path(const TimeGrid&, const std::vector<Array>& random, Array& path) {
    for (Size j = 0; j < 2; ++j)
        std::copy(random[j].begin(), random[j].end(), randoms_[j].begin());

    Real variance = v0();
    for (Size i = 1; i <= steps_.size(); ++i) {
        const Move move = steps_[i - 1](variance, random[0][i], random[1][i]);
        variance = move.variance;
        scales_[i] = move.scale;
        path[i] = move.exponent;
    }
    path[0] = 0.0;
    exponentiate(path);
    path *= scales_;
    compound(s0()->value(), path);
}

} // namespace QuantLib
