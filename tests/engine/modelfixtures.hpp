// Models on one small market, and a way to drive them by hand.
#pragma once

#include "math/parameters.hpp"
#include "models/processmodelfactory.hpp"
#include "time/timegridbuilders.hpp"

#include <ql/termstructures/yield/zerocurve.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include <gtest/gtest.h>

namespace fixtures {

using namespace QuantLib;
using namespace scenariogenerator;
using Factory = ProcessModelFactory;

inline const Date today(5, March, 2021);

inline TimeGridExt quarters(Size years = 3) {
    return TimeEqualGrid(today, years, 4);
}

inline ext::shared_ptr<YieldTermStructure> risingCurve() {
    return ext::make_shared<ZeroCurve>(std::vector{today, today + 60 * Years},
                                       std::vector{0.02, 0.05}, Actual365Fixed());
}

inline ext::shared_ptr<Parameter> constant(Real value) {
    return ext::make_shared<ConstantParameterExt>(value, NoConstraint());
}

inline auto hullWhite(const std::string& name = "hw") {
    return Factory::hw1f(name, risingCurve(), constant(0.1), constant(0.01));
}

inline auto g2() {
    return Factory::g2ext("g2", risingCurve(), 0.5, 0.01, 0.05, 0.008, -0.6);
}

//! Numbers between -2 and 2 with no pattern that matters.
inline std::vector<Real> shocks(Size count, Real phase = 0.0) {
    std::vector<Real> numbers;
    for (Size i = 0; i < count; ++i)
        numbers.push_back(2.0 * std::sin(phase + 1.0 + 2.4 * i));
    return numbers;
}

//! The model's path for those numbers, which stays its current scenario.
inline Array evolved(ProcessModel& model, const TimeGridExt& grid) {
    MultiPath paths(1, grid);
    model.set_timeGrid(grid);
    model.set_array(grid);
    model.evolve_all(grid, shocks(model.factors() * (grid.size() - 1)), paths);
    return Array(paths[0].begin(), paths[0].end());
}

template <class Values, class Formula>
void expectEach(const Values& values, Formula expectedAt, Real tolerance = 1e-13) {
    ASSERT_FALSE(values.empty());
    for (Size i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], expectedAt(i), tolerance) << "at " << i;
}

} // namespace fixtures
