#include "models/processes/blackkarasinskiprocess.hpp"

#include "math/exponentials.hpp"
#include "math/meanreversion.hpp"

namespace QuantLib {

Array BK1FactorProcess::expectedPath(const TimeGrid& grid) const {
    Array path(grid.size(), x0());
    Real variance = 0.0;
    for (Size i = 1; i < grid.size(); ++i) {
        const auto [decay, shift, deviation] = step(grid[i - 1], grid.dt(i - 1), i);
        variance = variance * decay * decay + deviation * deviation;
        path[i] = std::exp(shifts_.at(i) + 0.5 * variance);
    }
    return path;
}

Real BK1FactorProcess::drift(Time t, Real x) const {
    return (theta_.at(stepIndex_ - 1) + 0.5 * sigma(t) * sigma(t) - a(t) * std::log(x)) * x;
}

void BK1FactorProcess::set_mutable_value_preset(const TimeGrid& grid) {
    FittedProcess::set_mutable_value_preset(grid);
    theta_.clear();
    for (Size i = 1; i < grid.size(); ++i) {
        const Time t = grid[i - 1], dt = grid.dt(i - 1);
        theta_.push_back(step(t, dt, i).shift / decayIntegral(a(t), dt));
    }
}

void BK1FactorProcess::evolve_path(const TimeGrid&, const std::vector<Array>& random, Array& path) {
    evolveFrom(std::log(x0()), random[0], path);
    exponentiate(path);
    path[0] = x0();
}

Real BK1FactorProcess::next(Time t0, Real x0, Time dt, Real dw) const {
    return std::exp(FittedProcess::next(t0, std::log(x0), dt, dw));
}

} // namespace QuantLib
