#include "models/processes/gridprocess.hpp"

#include <ql/processes/eulerdiscretization.hpp>

namespace QuantLib {

void GridProcess::set_base_mutable_value_preset(const TimeGrid& grid) {
    expectations_ = deviations_ = Array(grid.size(), 0.0);
    randoms_.assign(process().factors(), expectations_);
}

Array GridProcess::evolve(Time t0, const Array& x0, Time dt, const Array& dw, Size index) const {
    stepIndex_ = index;
    return process().evolve(t0, x0, dt, dw);
}

void GridProcess::walk(const TimeGrid& grid, const std::vector<Array>& random,
                       const std::function<void(const Array&, Size)>& visit) const {
    Array state = process().initialValues(), dw(random.size());
    visit(state, 0);
    for (Size i = 1; i < grid.size(); ++i) {
        for (Size j = 0; j < dw.size(); ++j)
            dw[j] = random[j][i];
        state = evolve(grid[i - 1], state, grid.dt(i - 1), dw, i);
        visit(state, i);
    }
}

void GridProcess::evolve_path(const TimeGrid& grid, const std::vector<Array>& random, Array& path) {
    walk(grid, random, [&](const Array& state, Size i) { path[i] = state[0]; });
}

StochasticProcess1DExt::StochasticProcess1DExt() {
    discretization_ = ext::make_shared<EulerDiscretization>();
}

Real StochasticProcess1DExt::evolve(Time t0, Real x0, Time dt, Real dw) const {
    return preValue_ = next(t0, x0, dt, dw);
}

Real StochasticProcess1DExt::evolve(Time t0, Real x0, Time dt, Real dw, Size index) const {
    stepIndex_ = index;
    return next(t0, x0, dt, dw);
}

} // namespace QuantLib
