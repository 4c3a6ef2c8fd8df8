#include "calcs/ratecalcs.hpp"
#include "evolver/evolverfactory.hpp"
#include "math/parameters.hpp"
#include "models/processmodelfactory.hpp"
#include "scratchdirectory.hpp"
#include "structured/datenodes.hpp"
#include "structured/floatingratecouponmc.hpp"
#include "structured/mcstructuredswapengine.hpp"
#include "structured/rateaccrualcouponmc.hpp"
#include "time/evaluationdate.hpp"
#include "time/timegridbuilders.hpp"

#include <ql/currencies/asia.hpp>
#include <ql/indexes/iborindex.hpp>
#include <ql/models/shortrate/onefactormodels/hullwhite.hpp>
#include <ql/pricingengines/swap/discountingswapengine.hpp>
#include <ql/pricingengines/swaption/treeswaptionengine.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace QuantLib;
using namespace scenariogenerator;

namespace {

constexpr Real nominal = 100.0, fixedRate = 0.028, reversion = 0.1, volatility = 0.01;

//! The library may roll its trees back with OpenMP, whose threads crawl on a busy machine.
void useOneThread() {
    if (void* setThreads = dlsym(RTLD_DEFAULT, "omp_set_num_threads"))
        reinterpret_cast<void (*)(int)>(setThreads)(1);
}

//! Five years of quarterly fixed against floating, on Hull-White paths.
struct StructuredSwaps : testing::Test {
    StructuredSwaps() { setEvaluationDate(today); }
    ~StructuredSwaps() override {
        setEvaluationDate(Date());
        IndexManager::instance().clearHistories();
    }

    void generate(Size scenarios) const {
        const auto constant = [](Real value) {
            return ext::make_shared<Parameter>(ConstantParameterExt(value, NoConstraint()));
        };
        const auto model =
            ProcessModelFactory::hw1f("short", *curve, constant(reversion), constant(volatility));
        const ProcessValues calcs{ext::make_shared<SpotRateCalc>("rate", model, 0.25, Simple),
                                  ext::make_shared<DiscountFactorCalc>("df", model)};
        EvolverFactory::scenario_generator2({model}, calcs, Matrix(1, 1, 1.0),
                                            TimeEqualGrid(today, 5, 24), scenarios, file, false)
            ->generate();
    }

    //! We pay fixed, and may cancel at the start of any period but the first.
    StructuredSwap cancellable() const {
        Leg fixed, floating;
        for (Size i = 1; i < schedule.size(); ++i) {
            const Date start = schedule[i - 1], end = schedule[i];
            fixed.push_back(
                ext::make_shared<RateAccrualCouponMC>(end, nominal, constantPayoff(fixedRate),
                                                      start, end, calendar, basis, Null<Rate>()));
            floating.push_back(ext::make_shared<FloatingRateCouponMC>(
                end, nominal, start, end, 0, rate, calendar, basis, 1.0, 0.0, false));
        }
        const auto option =
            ext::make_shared<StructuredLegExerciseOption>(calls, calls, std::vector<Real>());
        StructuredSwap swap(ext::make_shared<StructuredLegInfo>(fixed, KRWCurrency(), option),
                            ext::make_shared<VanillaLegInfo>(floating, KRWCurrency()));
        swap.setPricingEngine(ext::make_shared<MCStructuredSwapEngine>(
            "df", "df", std::vector<std::string>{"rate"}, file));
        return swap;
    }

    const Date today{1, January, 2021};
    const NullCalendar calendar;
    const Actual365Fixed basis;
    const Schedule schedule =
        MakeSchedule().from(today).to(today + 5 * Years).withTenor(3 * Months);
    const std::vector<Date> calls{schedule.begin() + 1, schedule.end() - 1};
    const Handle<YieldTermStructure> curve{ext::make_shared<FlatForward>(today, 0.03, basis)};
    const ext::shared_ptr<IndexPayoffMC> rate = ext::make_shared<IndexPayoffMC>("rate");
    const ScratchDirectory directory;
    const std::string file = directory / "rates.npz";
};

} // namespace

TEST_F(StructuredSwaps, MatchTheCurveAndTheTreeBermudan) {
    useOneThread();
    const auto index = ext::make_shared<IborIndex>("rate", 3 * Months, 0, KRWCurrency(), calendar,
                                                   Unadjusted, false, basis, curve);
    const auto receiver = ext::make_shared<VanillaSwap>(
        Swap::Receiver, nominal, schedule, fixedRate, basis, schedule, index, 0.0, basis);
    receiver->setPricingEngine(ext::make_shared<DiscountingSwapEngine>(curve));
    Swaption bermudan(receiver, ext::make_shared<BermudanExercise>(calls));
    bermudan.setPricingEngine(ext::make_shared<TreeSwaptionEngine>(
        ext::make_shared<HullWhite>(curve, reversion, volatility), 200));

    generate(20000);
    const StructuredSwap swap = cancellable();
    const Real plain = swap.result<Real>("recleg_npv") - swap.result<Real>("payleg_npv");
    // Three standard errors; the option also loses a little to its linear rule.
    EXPECT_NEAR(plain, -receiver->NPV(), 0.1);
    EXPECT_NEAR(swap.result<Real>("option"), bermudan.NPV(), 0.05 * bermudan.NPV());
    EXPECT_DOUBLE_EQ(swap.NPV(), plain + swap.result<Real>("option"));
}

TEST_F(StructuredSwaps, ReportCleanValues) {
    generate(20);
    setEvaluationDate(schedule[1] + 73);
    rate->index()->addFixing(schedule[1], 0.05);
    const StructuredSwap swap = cancellable();
    for (const auto& [value, accrual, clean, accrued] :
         {std::tuple{"payleg_npv", "payleg_accrual", "payleg_clean", 0.56},
          {"recleg_npv", "recleg_accrual", "recleg_clean", 1.0},
          {"npv", "accrual", "npv_clean", 0.44}}) {
        EXPECT_NEAR(swap.result<Real>(accrual), accrued, 1e-12);
        EXPECT_NEAR(swap.result<Real>(value) - swap.result<Real>(clean), accrued, 1e-12);
    }
}

TEST_F(StructuredSwaps, TakeAGivenValueForThePastOfARange) {
    generate(20);
    const ScenarioResultReader reader(file);
    const auto average = [&](const Date& start) {
        return AverageBetweenDatesPayoffMC(constantPayoff(1.0), start, today + 30, 5.0)
            .calculate_path(0, today, reader, calendar);
    };
    EXPECT_DOUBLE_EQ(average(today - 10), 2.0);
    EXPECT_DOUBLE_EQ(average(today), 1.0);
}
