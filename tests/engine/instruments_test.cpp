#include "expectations.hpp"
#include "instruments/cashflowext.hpp"
#include "instruments/instrumentstate.hpp"
#include "instruments/swaptions.hpp"

#include <ql/cashflows/couponpricer.hpp>
#include <ql/cashflows/fixedratecoupon.hpp>
#include <ql/cashflows/iborcoupon.hpp>
#include <ql/cashflows/simplecashflow.hpp>
#include <ql/exercise.hpp>
#include <ql/indexes/ibor/euribor.hpp>
#include <ql/instruments/makevanillaswap.hpp>
#include <ql/instruments/stock.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/daycounters/actual360.hpp>

#include <gtest/gtest.h>

using namespace QuantLib;

namespace {

struct OwnFlow : CashFlowExt {
    Date date() const override { return {}; }
    Real amount() const override { return 1.0; }
    Real accrual() const override { return 2.0; }
    Real notional() const override { return 3.0; }
};

} // namespace

TEST(CashFlows, AnswerAccrualNotionalAndShockByKind) {
    const Date start(5, March, 2150), end = start + 180;
    const Handle<YieldTermStructure> curve(
        ext::make_shared<FlatForward>(start - 10, 0.03, Actual360()));
    IborCoupon floating(end, 1000, start, end, 2, ext::make_shared<Euribor6M>(curve), 2.0);
    floating.setPricer(ext::make_shared<BlackIborCouponPricer>());
    const FixedRateCoupon fixed(end, 500, 0.04, Actual360(), start, end);

    const auto expect = [](const CashFlow& flow, Real rate, Real nominal, Real change) {
        EXPECT_EQ(accrual(flow), rate);
        EXPECT_EQ(notional(flow), nominal);
        EXPECT_NEAR(amountShock(flow, 0.01) - flow.amount(), change, 1e-12);
    };
    expect(SimpleCashFlow(100, end), 0, 0, 0);
    expect(fixed, 0, 500, 0);
    expect(floating, 0, 1000, 5);
    expect(OwnFlow(), 2, 3, 0);
}

TEST(Instruments, KeepResultsThatAreDeclaredCurrent) {
    const auto price = ext::make_shared<SimpleQuote>(1.0);
    const Stock stock{Handle<Quote>(price)};
    stock.NPV();
    price->setValue(2.0);
    set_calculated(stock, true);
    EXPECT_EQ(stock.NPV(), 1.0);
    set_calculated(stock, false);
    EXPECT_EQ(stock.NPV(), 2.0);
}

TEST(Swaptions, SayWhichOfTheirTermsIsMissing) {
    const ext::shared_ptr<VanillaSwap> swap =
        MakeVanillaSwap(Period(1, Years), ext::make_shared<Euribor6M>(), 0.02);
    const auto exercise = ext::make_shared<EuropeanExercise>(Date(5, March, 2150));
    const auto price = [](SwaptionExt swaption) {
        swaption.setPricingEngine(blackSwaptionEngine(nullptr, 0.2));
        swaption.NPV();
    };
    EXPECT_FAILS_WITH(price(SwaptionExt(nullptr, exercise)), "vanilla swap not set");
    EXPECT_FAILS_WITH(price(SwaptionExt(swap, nullptr)), "exercise not set");
}
