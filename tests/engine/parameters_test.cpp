#include "expectations.hpp"
#include "math/constraints.hpp"
#include "math/parameters.hpp"

#include <ql/time/calendars/weekendsonly.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

using namespace QuantLib;
using Times = std::vector<Time>;
using Tenors = std::vector<std::string>;

TEST(PiecewiseParameter, HoldsEachValueUpToItsTime) {
    const Parameter parameter = deterministicParameter(Times{1, 2, 3}, {1, 10, 100}, {true});
    const Real cases[][3] = {{0, 1, 1},    {1, 1, 1},    {1.5, 10, 4},
                             {2, 10, 5.5}, {3, 100, 37}, {4, 100, 52.75}};
    for (const auto& [t, value, mean] : cases) {
        EXPECT_EQ(parameter(t), value) << t;
        EXPECT_DOUBLE_EQ(average(parameter, t), mean) << t;
    }
    EXPECT_EQ(fixedFlagsOf(parameter), (std::vector<bool>{true, false, false}));
}

TEST(PiecewiseParameter, ResettingItsTimesLeavesItsCopiesAlone) {
    const Parameter original = deterministicParameter(Tenors{"6M", "1Y"}, {1, 2}, {false, true});
    Parameter copy = original;
    // 31 July 2021 is a Saturday, and the next business day lies in August.
    resetTimes(copy, Date(31, January, 2021), WeekendsOnly(), Actual365Fixed());
    EXPECT_EQ(timesOf(copy), (Times{180 / 365.0, 1.0}));
    EXPECT_EQ(timesOf(original), (Times{0.5, 1.0}));
    EXPECT_EQ(namesOf(copy), namesOf(original));
    EXPECT_EQ(fixedFlagsOf(copy), fixedFlagsOf(original));

    setNames(copy, {"1Y", "2Y", "3Y"});
    resetTimes(copy, Date(1, March, 2021), WeekendsOnly(), Actual365Fixed());
    EXPECT_EQ(timesOf(copy), (Times{180 / 365.0, 1.0}));
}

TEST(ConstantParameter, NamesTheConstraintThatRefusesIt) {
    EXPECT_FAILS_WITH(ConstantParameterExt(0.0, PositiveConstraint()), "0: invalid value");
    EXPECT_FAILS_WITH(ConstantParameterExt("alpha", -0.1, PositiveConstraint()),
                      "alpha - -0.1 : invalid value , PositiveConstraint");
    EXPECT_FAILS_WITH(ConstantParameterExt("rho", 3, BoundaryConstraint(-0.5, 2.25)),
                      "rho - 3 : invalid value , BoundaryConstraint[-0.500000, 2.250000]");
    EXPECT_EQ(description(Parameter().constraint()), "NoConstraint");
    EXPECT_EQ(description(CompositeConstraint(NoConstraint(), NoConstraint())), "");
}
