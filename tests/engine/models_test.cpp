#include "expectations.hpp"
#include "math/exponentials.hpp"
#include "modelfixtures.hpp"
#include "models/esgmodel.hpp"
#include "models/processes/hullwhiteprocess.hpp"
#include "models/twofactorswaptionengine.hpp"

#include <ql/exercise.hpp>
#include <ql/indexes/ibor/euribor.hpp>
#include <ql/instruments/makevanillaswap.hpp>
#include <ql/models/shortrate/onefactormodels/blackkarasinski.hpp>
#include <ql/models/shortrate/onefactormodels/hullwhite.hpp>
#include <ql/pricingengines/swaption/g2swaptionengine.hpp>
#include <ql/termstructures/volatility/equityfx/blackvariancecurve.hpp>
#include <ql/time/calendars/target.hpp>
#include <ql/time/daycounters/actual360.hpp>

using namespace fixtures;

namespace {

const Handle<YieldTermStructure> curve(risingCurve());
const TimeGridExt grid = quarters();

auto blackKarasinski() {
    return Factory::bk1f("bk", *curve, constant(0.1), constant(0.2));
}

auto heston() {
    return Factory::heston("heston", 100.0, *curve, *curve, 0.04, 1.2, 0.05, 0.9, -0.7);
}

ext::shared_ptr<GridProcess> processOf(ProcessModel& model) {
    ProcessModel::Processes processes;
    model.process_list(processes, 0, 0);
    return ext::dynamic_pointer_cast<GridProcess>(processes.at(0));
}

//! Checks each price-based hook against bond(i, term), the price at point i.
void expectHooksFollow(const IR_ProcessModel& model, const Array& path,
                       const std::function<Real(Size, Time)>& bond) {
    Array out(grid.size());
    model.discountBond_calc(grid, path, out, 7.0);
    expectEach(out, [&](Size i) { return bond(i, 7.0); });
    model.spot_calc(grid, path, out, 2.0);
    expectEach(out, [&](Size i) { return -std::log(bond(i, 2.0)) / 2.0; });
    model.forward_calc(grid, path, out, 1.0, 0.5);
    expectEach(out, [&](Size i) { return std::log(bond(i, 1.0) / bond(i, 1.5)) / 0.5; });

    const IR_ProcessModel::LiborTerms libor{6 * Months, TARGET(), Actual360(), Following, false};
    model.libor_calc(grid, path, out, {0.123}, model.preCalculatedValues_libor_calc(grid, libor));
    expectEach(out, [&](Size i) {
        const Time tau = (TARGET().advance(grid.date_at(i), 6 * Months) - grid.date_at(i)) / 360.0;
        return i == 0 ? 0.123 : (1.0 / bond(i, tau) - 1.0) / tau;
    });

    const IR_ProcessModel::SwapTerms swap{{1.0, 1.1}, {1.0, 2.1}, 2.1};
    model.swap_calc(grid, path, out, {}, swap, model.preCalculatedValues_swap_calc(grid, swap));
    expectEach(out,
               [&](Size i) { return (1.0 - bond(i, 2.1)) / (bond(i, 1.0) + 1.1 * bond(i, 2.1)); });
}

Real loading(Real a, Time term) {
    return (1.0 - std::exp(-a * term)) / a;
}

} // namespace

TEST(Exponentials, AgreeWithTheStandardLibrary) {
    for (const Real reach : {1e-3, 1.0, 699.0, 800.0}) {
        const std::vector<Real> x = shocks(5001);
        const Array arguments = Array(x.begin(), x.end()) * (reach / 2.0);
        Array values = arguments;
        exponentiate(values);
        for (Size i = 0; i < x.size(); ++i)
            EXPECT_DOUBLE_EQ(values[i], std::exp(arguments[i]));
    }
    Array special{0.0, -INFINITY, NAN};
    exponentiate(special);
    EXPECT_TRUE(special[0] == 1.0 && special[1] == 0.0 && std::isnan(special[2]));
}

TEST(RateHooks, FollowTheLibrarysHullWhite) {
    const auto model = hullWhite();
    const Array path = evolved(*model, grid);
    const HullWhite library(curve, 0.1, 0.01);
    expectHooksFollow(*model, path, [&](Size i, Time term) {
        return library.discountBond(grid[i], grid[i] + term, path[i]);
    });
}

TEST(RateHooks, FollowTheLibrarysG2OnTheModelsOwnFactors) {
    const auto model = g2();
    const Size n = evolved(*model, grid).size();
    const Array state = model->current_factor_arr(), unread(n, 0.5);
    const G2 library(curve, 0.5, 0.01, 0.05, 0.008, -0.6);
    expectHooksFollow(*model, unread, [&](Size i, Time term) {
        return library.discountBond(grid[i], grid[i] + term, state[n + i], state[2 * n + i]);
    });

    // On a grid of another size there is no scenario, and the factors are 0.
    const TimeGridExt longer = quarters(5);
    Array out(longer.size());
    model->discountBond_calc(longer, Array(longer.size(), 0.5), out, 1.0);
    expectEach(out, [&](Size i) { return library.discountBond(longer[i], longer[i] + 1, 0, 0); });

    EXPECT_FAILS_WITH(model->swap_calc(grid, unread, out, {}, {}),
                      "not support from this model( swap_calc ) : G2EXT");
    EXPECT_FAILS_WITH(model->forward_calc(grid, unread, out, 1.0, 1.0, {}),
                      "PreCalculatedValues_IRModel's size must 2");
}

TEST(RateHooks, BondReturnsHaveTheVolatilityOfOneStep) {
    const Size steps = grid.size() - 1;
    const std::vector<Real> z = shocks(2 * steps);
    // shock(k, r, term): by how much step k would move the bond over a year
    const auto check = [&](IR_ProcessModel& model, std::function<Real(Size, Rate, Time)> shock) {
        const Array r = evolved(model, grid);
        const auto bondReturn = [&](Size i, Time term) {
            if (i == 0 || term < 0.0)
                return 0.0;
            const Time dt = grid.dt(i - 1);
            return r[i - 1] * dt - shock(i - 1, r[i - 1], term) * std::sqrt(dt);
        };
        Array out(grid.size());
        model.discountBondReturn_calc(grid, r, out, grid[8]);
        expectEach(out, [&](Size i) { return bondReturn(i, grid[8] - grid[i]); });
        model.discountBondReturnConstMaturity_calc(grid, r, out, 5.0);
        expectEach(out, [&](Size i) { return bondReturn(i, 5.0); });
    };

    check(*hullWhite(), [&](Size k, Rate, Time term) { return loading(0.1, term) * 0.01 * z[k]; });
    check(*blackKarasinski(),
          [&](Size k, Rate r, Time term) { return loading(0.1, term) * 0.2 * r * z[k]; });
    const auto cir = Factory::cir1f("cir", 0.002, 0.3, 0.04, 0.15);
    check(*cir, [&](Size k, Rate r, Time term) {
        return cir->B(0.0, term) * 0.15 * std::sqrt(std::max(r, 0.0)) * z[k];
    });
    check(*g2(), [&](Size k, Rate, Time term) {
        return loading(0.5, term) * 0.01 * z[k] +
               loading(0.05, term) * 0.008 * (-0.6 * z[k] + 0.8 * z[steps + k]);
    });
}

TEST(BondOptions, AgreeWithTheLibrary) {
    const auto call = [](const AffineModel& model) {
        return model.discountBondOption(Option::Call, 0.9, 2.0, 5.0);
    };
    EXPECT_NEAR(call(*hullWhite()), call(HullWhite(curve, 0.1, 0.01)), 1e-14);
    EXPECT_NEAR(call(*g2()), call(G2(curve, 0.5, 0.01, 0.05, 0.008, -0.6)), 1e-14);
    EXPECT_NEAR(call(*Factory::vasicek1f("v", 0.02, 0.2, 0.04, 0.01)),
                call(Vasicek(0.02, 0.2, 0.04, 0.01)), 1e-14);

    // Black-Karasinski prices them as Hull-White does, whether or not sigma comes in pieces.
    const auto pieces = ext::make_shared<Parameter>(
        deterministicParameter(std::vector{3.0, 9.0}, std::vector{0.01, 0.5}));
    for (const auto& sigma : {constant(0.01), pieces})
        EXPECT_NEAR(call(*Factory::bk1f("bk", *curve, constant(0.1), sigma)), call(*hullWhite()),
                    1e-14);

    const auto cir = Factory::cir1f("cir", 0.02, 0.3, 0.04, 0.1);
    EXPECT_NEAR(call(*cir) - cir->discountBondOption(Option::Put, 0.9, 2.0, 5.0),
                cir->discountBond(0.0, 5.0, 0.02) - 0.9 * cir->discountBond(0.0, 2.0, 0.02), 1e-12);
}

TEST(TwoFactorSwaptionEngine, AgreesWithTheLibrarysG2) {
    const SavedSettings restored;
    Settings::instance().evaluationDate() = today;
    const auto ours = ext::make_shared<TwoFactorSwaptionEngine>(g2(), curve, 6.0, 40);
    const auto theirs = ext::make_shared<G2SwaptionEngine>(
        ext::make_shared<G2>(curve, 0.5, 0.01, 0.05, 0.008, -0.6), 6.0, 40);

    for (const Swap::Type type : {Swap::Payer, Swap::Receiver}) {
        const ext::shared_ptr<VanillaSwap> swap =
            MakeVanillaSwap(5 * Years, ext::make_shared<Euribor6M>(curve), 0.026, 2 * Years)
                .withType(type)
                .withFloatingLegSpread(0.001);
        const auto exercise = ext::make_shared<EuropeanExercise>(swap->startDate());
        Swaption swaption(swap, exercise);
        swaption.setPricingEngine(theirs);
        const Real expected = swaption.NPV();
        swaption.setPricingEngine(ours);
        EXPECT_NEAR(swaption.NPV(), expected, 1e-10);

        Swaption cash(swap, exercise, Settlement::Cash, Settlement::ParYieldCurve);
        cash.setPricingEngine(ours);
        EXPECT_FAILS_WITH(cash.NPV(), "cash-settled swaptions not priced with G2 engine");
    }
}

TEST(BlackKarasinski, HasTheShiftsOfTheLibrarysTree) {
    const auto model = blackKarasinski();
    EXPECT_TRUE(model->debug_value_print(grid).empty());
    for (const char* key : {"FITTINGALPHA", "FITTINGDISCOUNT"})
        model->add_debug_print_list(key);
    const std::vector<DebugPrintInfo> report = model->debug_value_print(grid);
    ASSERT_EQ(report.size(), 2U);
    expectEach(report[0].values, [&](Size i) { return curve->discount(grid[i]); });

    const auto tree = ext::dynamic_pointer_cast<OneFactorModel::ShortRateTree>(
        BlackKarasinski(curve, 0.1, 0.2).tree(grid));
    const auto shiftAt = [&](Size i) {
        const Rate lowest = -std::log(tree->discount(i - 1, 0)) / grid.dt(i - 1);
        return std::log(lowest) - tree->underlying(i - 1, 0);
    };
    expectEach(
        report[1].values, [&](Size i) { return i == 0 ? std::log(0.02) : shiftAt(i); }, 1e-5);
}

TEST(Models, SimulateWithTheirCurrentParameters) {
    const auto check = [](const auto& recalibrated, const auto& fresh) {
        evolved(*recalibrated, grid);
        recalibrated->setParams(fresh->params());
        EXPECT_EQ(evolved(*recalibrated, grid), evolved(*fresh, grid)) << fresh->name();
    };
    check(Factory::hw1f("hw", *curve, constant(0.3), constant(0.02)), hullWhite());
    check(Factory::bk1f("bk", *curve, constant(0.3), constant(0.1)), blackKarasinski());
    check(Factory::g2ext("g2", *curve, 0.1, 0.02, 0.2, 0.01, -0.6), g2());
    check(Factory::vasicek1f("v", 0.01, 0.1, 0.02, 0.02),
          Factory::vasicek1f("v", 0.02, 0.2, 0.04, 0.01));
    check(Factory::cir1f("cir", 0.01, 0.5, 0.05, 0.05),
          Factory::cir1f("cir", 0.02, 0.3, 0.04, 0.1));
}

TEST(Processes, GiveTheSamePathStepByStep) {
    const auto two = g2();
    const ProcessModels models{hullWhite(),
                               blackKarasinski(),
                               Factory::vasicek1f("v", 0.02, 0.2, 0.04, 0.01),
                               Factory::cir1f("cir", 0.002, 0.3, 0.04, 0.15),
                               MakeGBMConstModel("gbm", 100.0, 0.03, 0.01, 0.2),
                               heston(),
                               two};
    for (const auto& model : models) {
        const Array path = evolved(*model, grid);
        processOf(*model)->walk(grid, model->random_arrays(), [&](const Array& state, Size i) {
            const Real value = model == two ? two->value(state, i, grid[i]) : state[0];
            EXPECT_NEAR(value, path[i], 1e-12 * std::fabs(path[i])) << model->name();
        });
    }
}

TEST(Processes, HullWhiteCanBeFloored) {
    for (const bool floorAtZero : {true, false}) {
        HullWhite1FactorPositiveProcess process(curve, *constant(0.1), *constant(0.01),
                                                floorAtZero);
        process.set_mutable_value_preset(grid);
        EXPECT_EQ(process.evolve(0.0, 0.02, 0.25, -9.0, 1), floorAtZero ? 0.0 : 0.02);
        EXPECT_NEAR(process.evolve(0.0, 0.02, 0.25, 0.0), 0.02 + 0.25 * process.drift(0.1, 0.02),
                    1e-4);
        EXPECT_GT(process.preValue(), 0.02);
    }
}

TEST(GarmanKohlagen, DiffusesAtTheForwardVolatility) {
    const auto volatility = ext::make_shared<BlackVarianceCurve>(
        today, std::vector{today + 365, today + 3650}, std::vector{0.3, 0.2}, Actual365Fixed());
    const Array path =
        evolved(*Factory::garmanKohlagen("fx", 1.1, *curve, *curve, volatility), grid);
    const Real variance = (0.04 * 10 - 0.09) / 9 * grid.dt(8);
    EXPECT_NEAR(std::log(path[9] / path[8]), std::sqrt(variance) * shocks(9)[8] - variance / 2,
                1e-10);
}

TEST(Models, MakeTestPathsOfTheirOwn) {
    const auto paths = hullWhite()->test_generate(2000, 2, 4, 42);
    Real mean = 0.0;
    for (const auto& path : paths)
        mean += path.at(8) / paths.size();
    EXPECT_NEAR(mean, hullWhite()->analytic_path(TimeGridExt(2.0, 8))[8], 1e-3);
    EXPECT_TRUE(heston()->test_generate(2000, 2, 4, 42).empty());
}

TEST(EsgModel, TakesACorrelationOfFactors) {
    const ProcessValues values{hullWhite(), g2()};
    const Matrix correlation{{1.0, 0.0, 0.6}, {0.0, 1.0, 0.0}, {0.6, 0.0, 1.0}};
    EXPECT_NEAR(EsgModel(values, correlation, true).cholesky_correlation()[2][2], 0.8, 1e-15);
    EXPECT_FAILS_WITH(EsgModel(values, Matrix(2, 2, 0.5), true),
                      "correlation matrix_size(2) must be same to total_factor_size(3) in models");
    EXPECT_FAILS_WITH(EsgModel(ProcessValues{nullptr}, correlation, true),
                      "processModel type is required");
}

TEST(EsgModel, CollectsTheAdditionalResultsOfItsModels) {
    struct DaysFromToday : AddtionalResultCalculation {
        Real value(const Date& date, Size, const MultiPath&) const override { return date - today; }
    };
    const ProcessModels models{hullWhite(), g2()};
    models[1]->set_addtionalResults({2, ext::make_shared<DaysFromToday>()});
    EsgModel combined(models, Matrix{{1.0, 0.0}, {0.0, 1.0}}, false);
    EXPECT_EQ(combined.additional_nextValue(MultiPath(2, grid), grid, 4), Array(2, 365.0));
}
