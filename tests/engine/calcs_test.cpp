#include "calcs/bondposition.hpp"
#include "calcs/builtinvariable.hpp"
#include "calcs/indexrates.hpp"
#include "calcs/overwrite.hpp"
#include "expectations.hpp"
#include "math/expression.hpp"
#include "modelfixtures.hpp"

#include <ql/indexes/ibor/euribor.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/termstructures/yield/flatforward.hpp>

using namespace fixtures;

namespace {

const TimeGridExt grid = quarters();

TEST(Expression, EndsAnEndlessLoopAndStaysUsable) {
    const std::string text = "var n := 0; while (n != x) { n += 1 }; n";
    Expression count(text, {"x"}, 1000);
    *count.arguments() = -1.0;
    EXPECT_FAILS_WITH(count.value(), "math expr loop exceeds 1000 iterations : " + text);
    *count.arguments() = 1000.0;
    EXPECT_EQ(count.value(), 1000.0);
}

TEST(ConvertRate, AgreesWithTheLibraryOnThePublishedConventions) {
    for (const Compounding kind : {Simple, Compounded, Continuous, SimpleThenCompounded})
        for (const Time t : {0.5, 1.5})
            EXPECT_NEAR(convert_rate(1.04, kind, t),
                        InterestRate::impliedRate(1.04, Actual365Fixed(), kind, Annual, t), 1e-15);
}

TEST(LiborCalc, TakesItsConventionsFromArgumentsAsFromAnIndex) {
    const auto index = ext::make_shared<Euribor6M>();
    LiborCalc indexed("libor", hullWhite(), index, Null<Real>());
    LiborCalc spelt("libor", hullWhite(), 6 * Months, 2, index->currency(), index->fixingCalendar(),
                    ModifiedFollowing, true, index->dayCounter(), Null<Real>());
    EXPECT_EQ(analyticPath(spelt, grid), analyticPath(indexed, grid));
    IndexManager::instance().clearHistories();
}

TEST(BondPosition, FollowsAChangeOfItsCurveAndNamesItsOutputs) {
    const auto rate = ext::make_shared<SimpleQuote>(0.0);
    FixedRateCMBondPositionCalc bond(
        "bond", hullWhite(), 100.0, 0.06, 1 * Years, 1 * Years,
        ext::make_shared<FlatForward>(today, Handle<Quote>(rate), Actual365Fixed()));
    EXPECT_NEAR(analyticPath(bond, grid)[0], 106.0, 1e-12);
    rate->setValue(0.04);
    EXPECT_NEAR(calculatePath(bond, {{0.1, 0.12}}, grid)[1], 106.0 * std::exp(-0.06), 1e-12);
    rate->setValue(0.05);
    EXPECT_NEAR(analyticPath(bond, grid)[0], 106.0 * std::exp(-0.05), 1e-12);

    EXPECT_EQ(bond.get_output_map("Duration"), 1);
    EXPECT_EQ(bond.get_output_map("convexity"), 2);
    EXPECT_FAILS_WITH(bond.get_output_map("Yield"),
                      "unknown output : Yield\navailable - duration, convexity");
}

TEST(OverwriteWrapperCalc, RefusesANegativeStart) {
    OverwriteWrapperCalc calc("calc", hullWhite(), -1, {1.0});
    EXPECT_FAILS_WITH(calc.set_array(grid), "start_pos must be positive");
}

TEST(BuiltInVariableCalc, StartsAtItsInitialValueAndComputesTheTimes) {
    struct Clock : BuiltInVariableCalc {
        Clock() : BuiltInVariableCalc("clock", "t", 7.0) {}
        std::string model_type() const override { return ""; }
        std::string source_name() const override { return ""; }
        Array analytic_path(const TimeGridExt&) const override { return {}; }
    } clock;
    clock.set_array(grid);
    Array path = clock.current_path_arr();
    EXPECT_EQ(path, Array(grid.size(), 7.0));
    clock.calculate_path({}, grid, path);
    EXPECT_EQ(path, Array(grid.begin(), grid.end()));
    EXPECT_EQ(clock.type(), "builtinvariable(t)");
}

} // namespace
