#include "curves/curvefactory.hpp"
#include "expectations.hpp"
#include "indexes/krwcd.hpp"
#include "math/interpolators.hpp"
#include "termstructures/curvefunctions.hpp"
#include "time/evaluationdate.hpp"
#include "time/southkorea.hpp"

#include <ql/termstructures/yield/piecewiseyieldcurve.hpp>
#include <ql/termstructures/yield/ratehelpers.hpp>
#include <ql/time/daycounters/actual360.hpp>

using namespace QuantLib;
using VizuzOzuViz::YieldCurveFactory;

namespace {

class Bootstrapping : public testing::Test {
  protected:
    Bootstrapping() { setEvaluationDate(today); }
    ~Bootstrapping() override {
        setEvaluationDate(Date());
        IndexManager::instance().clearHistories();
    }

    RateHelpers libraryHelpers() const {
        RateHelpers helpers{ext::make_shared<DepositRateHelper>(
            quotes[0], tenors[0], 0, korea, ModifiedFollowing, false, Actual365Fixed())};
        for (Size i = 1; i < tenors.size(); ++i)
            helpers.push_back(ext::make_shared<SwapRateHelper>(
                quotes[i], tenors[i], korea, Quarterly, ModifiedFollowing, Actual365Fixed(),
                ext::make_shared<KrwCD>(3 * Months)));
        return helpers;
    }

    auto named(const std::string& traits, const std::string& interpolator,
               const std::string& family = "irskrw") const {
        return YieldCurveFactory::piecewise_yield_curve2(today, tenors, types, quotes, traits,
                                                         interpolator, family, nullptr);
    }

    const Date today{5, March, 2021};
    const SouthKoreaExt korea;
    const std::vector<Period> tenors{3 * Months, 1 * Years, 2 * Years, 3 * Years, 5 * Years};
    const std::vector<std::string> types{"cash", "Swap", "swap", "swap", "SWAP"};
    const std::vector<Rate> quotes{0.0074, 0.009, 0.012, 0.0151, 0.0172};
};

} // namespace

TEST_F(Bootstrapping, AgreesWithTheLibraryForEveryKind) {
    const auto market = marketConvension::getMarketConvension_vanillaswap(
        korea, Actual365Fixed(), ModifiedFollowing, 1, 3 * Months, MakeIborIndexExt("krwcd", "3M"),
        "ktb");
    for (int number = 1; number <= 16; ++number) {
        const auto kind = Interpolator1D::Type(number);
        const auto ours = YieldCurveFactory::bootstrapping_generic(
            today, {"3M", "1Y", "2Y", "3Y", "5Y"}, types, quotes, kind,
            makeExtrapolation(Extrapolator1D::FlatSpot), market);
        const RateHelpers helpers = libraryHelpers();
        withInterpolator(kind, [&](auto interpolator) {
            using Curve = PiecewiseYieldCurve<ZeroYield, decltype(interpolator)>;
            const Curve theirs(today, helpers, Actual365Fixed(), interpolator, {1e-12, 1e-8});
            for (Size i = 0; i < tenors.size(); ++i) {
                const Date date = ours->dateFromPeriod(tenors[i]);
                const Date read =
                    kind == Interpolator1D::ForwardFlat ? helpers[i]->pillarDate() : date;
                EXPECT_NEAR(zeroRate(*ours, date, Continuous),
                            theirs.zeroRate(read, Actual365Fixed(), Continuous), 1e-10)
                    << kind;
            }
        });
    }
}

TEST_F(Bootstrapping, PillarTenorsKeepTheRatesInAContinuousFamily) {
    const std::vector<MarketCurveRate> deposits{{"3M", 0.03, MarketCurveRate::Cash},
                                                {"6M", 0.04, MarketCurveRate::Cash},
                                                {"1Y", 0.05, MarketCurveRate::Cash}};
    const auto curve = YieldCurveExt::bootstrapping(
        today, deposits, Interpolator1D::Linear, Extrapolator1D::FlatSpot, "irsusd", {"1M", "1Y"});
    EXPECT_EQ(curve->periods().size(), 3U);
    EXPECT_NEAR(zeroRate(*curve, curve->maxDate(), Actual360(), Simple), 0.05, 1e-11);
}

TEST_F(Bootstrapping, NamedCurvesRepriceTheirHelpers) {
    for (const char* traits : {"discount", "ZeroYield", "FORWARDRATE"}) {
        const auto curve = named(traits, "linear");
        for (const RateHelperPtr& helper : libraryHelpers()) {
            helper->setTermStructure(curve.get());
            EXPECT_NEAR(helper->quoteError(), 0.0, 1e-10) << traits;
        }
    }
    EXPECT_EQ(named("discount", "loglinear", "KR.irsusd")->dayCounter(), Actual360());
    EXPECT_THROW(named("zeroyield", "loglinear")->discount(1.0), Error);
    EXPECT_FAILS_WITH(named("Zero", "cubic"), "unknown traitsID: Zero");
    EXPECT_FAILS_WITH(named("forwardrate", "cubic"), "unknown interpolatorID: cubic");
    EXPECT_FAILS_WITH(named("discount", "cubic"), "unknown interpolatorID_upp: CUBIC");
}

TEST_F(Bootstrapping, OnlyNamedZeroCurvesHeedShocks) {
    for (const auto& [traits, moved] : {std::pair("zeroyield", 0.01), std::pair("discount", 0.0)}) {
        const auto curve = named(traits, "linear");
        const Rate before = zeroRate(*curve, 0.1, Continuous);
        extensionOf(curve)->do_shock("ADD", {0.01});
        EXPECT_NEAR(zeroRate(*curve, 0.1, Continuous) - before, moved, 1e-13);
    }
}
