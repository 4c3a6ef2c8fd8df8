#include "curves/concretecurves.hpp"
#include "curves/yieldcurvebuilder.hpp"
#include "expectations.hpp"
#include "termstructures/blackvariancecurve.hpp"
#include "termstructures/curveongrid.hpp"
#include "termstructures/quotehandle.hpp"
#include "termstructures/shockablezerocurve.hpp"
#include "termstructures/spreadedcurves.hpp"

#include <ql/math/interpolations/loginterpolation.hpp>

#include <json/value.h>

using namespace QuantLib;

namespace {

const Date today(5, March, 2021);
const std::vector<std::string> tenors{"1Y", "2Y", "5Y", "10Y"};
const std::vector<Rate> rates{0.01, 0.015, 0.02, 0.024};
const Extrapolator1D::Type extrapolators[] = {Extrapolator1D::FlatForward, Extrapolator1D::FlatSpot,
                                              Extrapolator1D::SmithWilson};

ZeroYieldCurveExt zeroCurve(Extrapolator1D::Type extrapolator = Extrapolator1D::FlatForward,
                            Interpolator1D::Type interpolator = Interpolator1D::Linear) {
    return {today,          tenors,           rates,      interpolator, extrapolator,
            NullCalendar(), Actual365Fixed(), Unadjusted, Continuous};
}

Rate annualRate(const YieldTermStructure& curve, Integer years) {
    return zeroRate(curve, today + years * Years, Compounded);
}

PeriodInterval bucket(Integer start, Integer end) {
    return {start * Years, end * Years};
}

} // namespace

TEST(YieldCurve, IsRebuiltByNewDataAndOnlyIfTheyWillDo) {
    auto curve = zeroCurve(Extrapolator1D::SmithWilson, Interpolator1D::LogLinear);
    const YieldCurveExt copy = curve;
    curve.set_smithwilson_parameter(0.1, 0.03);
    EXPECT_EQ(copy.smithwilson_alpha(), 0.1);

    curve.set_refdate(today + 7);
    const std::vector<Rate> before = curve.data();
    EXPECT_FAILS_WITH(curve.set_data(rates), "data size is not same");
    EXPECT_THROW(curve.set_data({0.01, 0.01, -0.01, 0.01, 0.01}), Error);
    EXPECT_EQ(curve.data(), before);
    EXPECT_EQ(curve.referenceDate(), today);

    curve.set_data(std::vector<Rate>(5, 0.04));
    EXPECT_EQ(curve.referenceDate(), today + 7);
    EXPECT_EQ(copy.referenceDate(), today);
    EXPECT_NEAR(curve.discount(3.0), std::exp(-0.12), 1e-15);
    EXPECT_EQ(curve.smithwilson_ufr(), 0.03);
}

TEST(YieldCurve, DescribesItselfAndRefusesQuotes) {
    const Json::Value json = zeroCurve().json();
    EXPECT_EQ(json["family"], "custom");
    EXPECT_EQ(json["values"][0]["tenor"], "0D");
    EXPECT_EQ(json["values"][1]["date_serial"], 44625);
    EXPECT_TRUE(YieldCurveExt(today).json()["values"].isNull());
    EXPECT_FAILS_WITH(BootstrapYieldCurveExt(today, tenors, rates, {}, Interpolator1D::Linear,
                                             Extrapolator1D::FlatSpot, "ktb"),
                      "zero or discount only (swap) : 3, data[0] : 0.01");
}

TEST(Discount, RefusesAJumpAboveOneOnceItIsPassed) {
    const ShockableZeroCurve<Linear> curve(today, {today, today + 3650}, {0.02, 0.02},
                                           Actual365Fixed(), NullCalendar(),
                                           {quoteHandle(0.5), quoteHandle(1.0), quoteHandle(1.2)},
                                           {today + 365, today + 730, today + 1095});
    EXPECT_NEAR(discount(curve, 3.0), 0.5 * std::exp(-0.06), 1e-15);
    EXPECT_FAILS_WITH(discount(curve, 3.1), "invalid 3rd jump value: 1.2");
}

TEST(SmithWilson, RepricesQuarterlyPillarsAndClonesUnfitted) {
    const Array times(200, 0.25, 0.25), dfs = Exp(-0.01 * times * Log(1.0 + times));
    SmithWilsonExtrapolation extrapolation(0.1, 0.042);
    extrapolation.initialize(times, dfs);
    for (Size i = 0; i < times.size(); ++i)
        EXPECT_NEAR(extrapolation.discount(times[i]), dfs[i], 1e-12);
    EXPECT_NEAR(extrapolation.clone()->zeroYield(5.0), std::log(1.042), 1e-15);
}

TEST(CurveOnGrid, HoldsForwardsAndDiscountsPastTheLastPillar) {
    const CurveOnGrid values(zeroCurve(Extrapolator1D::FlatSpot), TimeGrid(15.0, 10));
    EXPECT_NEAR(values.precalculated_forward(0), 0.01, 1e-10);
    EXPECT_NEAR(values.precalculated_forward(1), 0.0125 + 1.5 * 0.005, 1e-10);
    EXPECT_NEAR(values.precalculated_discount(10), std::exp(-15 * 0.024), 1e-15);
}

TEST(ShocksInPlace, MoveTheNodesOfAZeroCurve) {
    ShockableZeroCurve<LogLinear> curve(today, {today, today + 365, today + 730, today + 1095},
                                        {0.25, 0.25, 0.5, 0.75}, Actual365Fixed(), NullCalendar());
    curve.do_shock("ADD", {0.125});
    curve.do_shock("MULT", {2, 2, 1, 9, 9});
    curve.do_shock("CUS", {});
    EXPECT_FAILS_WITH(curve.do_shock("add", {1}), "unknown internal shock calculation type : add");
    EXPECT_THROW(curve.do_shock("OVERWRITE", {0.5, -1}), Error);
    EXPECT_EQ(curve.data(), (std::vector<Rate>{0.75, 0.75, 1.0, 0.75}));
    EXPECT_NEAR(curve.discount(2.5), std::exp(-2.5 * std::sqrt(0.75)), 1e-15);
}

TEST(ShocksInPlace, MoveTheVolatilitiesOfAVarianceCurve) {
    BlackVarianceCurveExt curve(today, {today + 365, today + 730}, {0.2, 0.25}, Actual365Fixed(),
                                "linear", true);
    curve.do_shock("ADD", {0.01});
    EXPECT_FAILS_WITH(curve.do_shock("OVERWRITE", {0.3, 0.0}), "vol must be positive");
    EXPECT_FAILS_WITH(curve.do_shock("MUL", {2.0}), "variance must be non-decreasing");
    curve.do_shock("MUL", {1.0, 2.0, 3.0});
    EXPECT_NEAR(curve.blackVol(1.0, 0.0), 0.21, 1e-15);
    EXPECT_NEAR(curve.blackVol(2.0, 0.0), 0.5, 1e-15);
}

TEST(ShockedViews, ShiftAnnualRatesInsideTheBucket) {
    const auto curve = zeroCurve();
    const YieldCurveBuilder builder(curve);
    const auto parallel = builder.zero_shock_wrapper(0.01, true);
    const auto middle = builder.zero_shock_wrapper(bucket(2, 5), 0.01, true);
    for (Integer years = 1; years <= 10; ++years) {
        const Rate base = annualRate(curve, years);
        EXPECT_NEAR(annualRate(*parallel, years) - base, 0.01, 1e-14);
        EXPECT_NEAR(annualRate(*middle, years) - base, years > 2 && years <= 5 ? 0.01 : 0, 1e-14);
    }
    EXPECT_FAILS_WITH(builder.zero_shock_wrapper(bucket(5, 2), 0.01, true),
                      "spread dates must not decrease");
}

TEST(ShockedViews, BucketsAddUpToTheParallelShockPastTheLastPillarToo) {
    for (const Extrapolator1D::Type kind : extrapolators) {
        const auto curve = zeroCurve(kind);
        const YieldCurveBuilder builder(curve);
        for (const Time t : {0.5, 2.0, 7.0, 12.0, 40.0}) {
            EXPECT_NEAR(builder.zero_shock_wrapper(0.0, true)->discount(t), curve.discount(t),
                        1e-13);
            const auto change = [&](const auto&... scope) {
                return builder.zero_shock_wrapper(scope..., 1e-6, true)->discount(t) -
                       builder.zero_shock_wrapper(scope..., -1e-6, true)->discount(t);
            };
            EXPECT_LT(change(), 0.0);
            EXPECT_NEAR(change(bucket(0, 2)) + change(bucket(2, 5)) + change(bucket(5, 30)),
                        change(), 1e-12);
        }
    }
}

TEST(ShockedViews, FollowTheBaseCurveButKeepTheirDates) {
    YieldCurveBuilder builder(zeroCurve());
    const auto initial = *builder.basecurve();
    const auto view = builder.zero_shock_wrapper(bucket(1, 2), 0.01, true);
    const auto moved = builder.clone(today + 1 * Years);
    builder.set_basecurve(moved);
    EXPECT_NEAR(annualRate(*view, 2) - annualRate(*moved, 2), 0.01, 1e-14);
    EXPECT_NEAR(annualRate(*view, 30), annualRate(*moved, 30), 1e-14);
    builder.setback_basecurve();
    EXPECT_EQ(*builder.basecurve(), initial);

    EXPECT_FAILS_WITH(ZeroSpreadedTermStructureExt(Handle<YieldTermStructure>(view),
                                                   quoteHandle(0.01), true, Compounded, Annual),
                      "not enough pillars for extrapolation");
}

TEST(ShockedCopies, ShiftThePillarsInTheBucketWhateverTheDataWere) {
    const DiscountFactorCurveExt factors(today, tenors, {0.99, 0.97, 0.9, 0.8},
                                         Interpolator1D::Linear, Extrapolator1D::FlatSpot, "null");
    for (const YieldCurveExt& curve : std::vector<YieldCurveExt>{zeroCurve(), factors}) {
        YieldCurveBuilder builder(curve);
        const YieldCurveExt yearly = builder.curve_info_rebuild_clone(1, today);
        for (const auto& copy : {builder.shock_clone(bucket(2, 5), 0.01, today),
                                 builder.zero_shock_clone(bucket(2, 5), 0.01, yearly, today)})
            for (const Integer years : {1, 2, 5, 10})
                EXPECT_NEAR(annualRate(*copy, years) - annualRate(curve, years),
                            years == 2 || years == 5 ? 0.01 : 0.0, 1e-14);

        EXPECT_EQ(builder.curve_info_rebuild_clone(4, today).periods(),
                  (std::vector<Period>{0 * Days, 4 * Years, 8 * Years, 10 * Years}));
        EXPECT_FAILS_WITH(builder.curve_info_rebuild_clone(0, today), "years must be positive");
        builder.set_basecurve(builder.clone(yearly));
        EXPECT_FAILS_WITH(builder.shock_clone(bucket(2, 5), 0.01, today), "data size is not same");
    }
}
