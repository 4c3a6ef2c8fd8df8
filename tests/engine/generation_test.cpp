#include "calcs/wrappercalc.hpp"
#include "evolver/evolverfactory.hpp"
#include "evolver/memoryevolver.hpp"
#include "expectations.hpp"
#include "modelfixtures.hpp"
#include "randomnumbers/rsgfactory.hpp"
#include "scratchdirectory.hpp"

using namespace fixtures;

namespace {

const TimeGridExt grid = quarters();
const Matrix one(1, 1, 1.0);

//! The mean of two sources.
struct Mean : BinaryWrapperCalc {
    Mean(const std::string& name, const ProcessValues::value_type& first,
         const ProcessValues::value_type& second)
    : BinaryWrapperCalc(name, first, second) {}
    std::string type() const override { return "mean"; }
    void calculate_path(const Array& first, const Array& second, const TimeGridExt&,
                        Array& out) const override {
        for (Size i = 0; i < out.size(); ++i)
            out[i] = (first[i] + second[i]) / 2;
    }
};

//! The normal numbers behind its model's path.
struct Shocks : UnaryWrapperCalc {
    explicit Shocks(const ProcessValues::value_type& model) : UnaryWrapperCalc("shocks", model) {}
    std::string type() const override { return "shocks"; }
    void calculate_path(const Array&, const TimeGridExt&, Array& out) const override {
        const Array& last = asProcessModel(base_pv()).random_arrays().back();
        std::copy(last.begin(), last.end(), out.begin());
    }
};

} // namespace

TEST(WrapperCalc, DescribesAndChecksItsSources) {
    const auto x = hullWhite("x");
    const auto inner = ext::make_shared<Mean>("inner", x, g2());
    const auto outer = ext::make_shared<Mean>("outer", inner, x);
    EXPECT_EQ(outer->source_name(), "inner, x");
    EXPECT_EQ(outer->model_type(), "HullWhite1F, G2EXT, HullWhite1F");
    EXPECT_EQ(utils::find_models(outer).size(), 3U);

    EXPECT_EQ(calculatePath(*outer, {{1, 2}, {3, 6}}, grid), (Array{2.0, 4.0}));
    EXPECT_EQ(calculatePath(*outer, {shocks(99), shocks(99)}, grid).size(), grid.size());
    EXPECT_FAILS_WITH(calculatePath(*outer, {{1, 2}}, grid), "2 array is required");
    EXPECT_FAILS_WITH(calculatePath(*outer, {{1}, {2}}, grid),
                      "too small array size, 2 more required1");
    EXPECT_FAILS_WITH(calculatePath(*outer, {{1, 2}, {3}}, grid), "each array size must be same");
}

// Each level uses the one below it twice: recursion would take 2^n steps, or the whole stack.
TEST(Generation, VisitsEachCalcOfADeepSharedChainOnce) {
    const ScratchDirectory directory;
    const auto model = hullWhite();
    ProcessValues::value_type top = model;
    for (int level = 0; level < 100000; ++level)
        top = ext::make_shared<Mean>("top", top, top);

    EXPECT_EQ(analyticPath(*top, grid), model->analytic_path(grid));
    EvolverFactory::scenario_generator2({model}, {top}, one, grid, 11, directory / "s.npz", false)
        ->generate();
    const auto rows = EvolverFactory::scenario_result_reader(directory / "s.npz")->multiPath(10);
    EXPECT_EQ(rows.at(1), rows.at(0));
}

TEST(Generation, RefusesACalcOnAnotherModelOfTheSameName) {
    const auto model = hullWhite(" rate ");
    const auto calc = ext::make_shared<Mean>("c", model, hullWhite(" rate "));
    EXPECT_FAILS_WITH(
        EvolverFactory::scenario_generator2({model}, {calc}, one, grid, 11, "s", false),
        "source_model(rate) of calc(c) must be contained in models[rate]");
}

TEST(Generation, MatchedScenariosKeepTheirOwnShocks) {
    const ScratchDirectory directory;
    const Size steps = grid.size() - 1;
    const std::vector draws{shocks(2 * steps, 0.0), shocks(2 * steps, 1.0)};
    const auto model = g2();
    EvolverFactory::scenario_generator2({model}, {ext::make_shared<Shocks>(model)}, one, grid,
                                        RsgFactory::external_rsg(2, 2 * steps, draws),
                                        directory / "s.npz", true)
        ->generate();
    expectEach(ScenarioResultReader(directory / "s.npz").multiPath(0).at(1),
               [&](Size i) { return i == 0 ? 0.0 : draws[0][steps + i - 1]; });
}

TEST(IEvolver, ServesWhatASubclassHasKept) {
    struct Counting : IEvolver {
        Counting()
        : IEvolver(ext::make_shared<EsgModel>(ProcessModels{hullWhite()}, one, false),
                   RsgFactory::external_rsg(2, 1, {{0.0}, {0.0}}), grid) {}
        void generate() override {
            results_.assign(1, std::vector<GeneralStatistics>(grid.size()));
            for (Size t = 0; t < grid.size(); ++t)
                for (const Real scenario : {100.0, 200.0})
                    results_[0][t].add(scenario + t);
            genInfo.generated = true;
        }
    } evolver;

    EXPECT_FAILS_WITH(evolver.mean(), "scenario is not generated.");
    evolver.generate();
    EXPECT_EQ(evolver.multipath(2)[0][3], 203.0);
    EXPECT_EQ(evolver.multipath_t_pos(1, 4), std::vector{103.0});
    EXPECT_EQ(evolver.statistics_noArg(StaticCalcNoArgType::Mean)[3][0], 153.0);
    EXPECT_FAILS_WITH(evolver.multipath(0), "scenCount must be positive");
    EXPECT_FAILS_WITH(evolver.multipath(3), "scenCount is greater than sampleNum");
}
