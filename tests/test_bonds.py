"""Legs and bonds. With 30/360 and no holidays, every period is exactly half a year."""

import math

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from markets import flat
from pytest import approx
from support import EMPTY_POINTER, fails_with

START, TODAY, END = qv.Date(2021, 1, 15), qv.Date(2021, 4, 15), qv.Date(2026, 1, 15)
CALENDAR, DAYS, HALF_YEAR = qv.NullCalendar(), qv.Thirty360(), qv.Period("6M")
SCHEDULE = qv.Schedule(START, qv.Period("5Y"), HALF_YEAR)
TIMES = np.arange(1, 11) / 2 - 0.25
YIELD, CONVENTIONS = 0.05, (DAYS, qv.Compounded, qv.Semiannual)
AT_YIELD = [(qv.InterestRate(YIELD, *CONVENTIONS),), (YIELD, *CONVENTIONS)]
FIXING = 0.02


@pytest.fixture(autouse=True)
def today():
    qv.setEvaluationDate(TODAY)


def curve(rate=0.03):
    return flat(rate, date=TODAY, day_counter=DAYS)


def ibor():
    index = qv.core_IborIndex("Test", HALF_YEAR, 0, qv.Currency(), CALENDAR, qv.Following, False,
                              DAYS, qv.YieldTermStructureHandle(curve()))
    index.addFixing(START, FIXING)
    return index


def swap_rate():
    return qv.core_SwapIndex("Test", qv.Period("2Y"), 0, qv.Currency(), CALENDAR, HALF_YEAR,
                             qv.Following, DAYS, ibor())


FLOATING = np.array([FIXING] + 9 * [2 * math.expm1(0.03 / 2)])
BONDS = {
    "zero": (lambda: qv.ZeroCouponBond(0, CALENDAR, faceAmount=1000, maturityDate=END),
             np.zeros(10)),
    "fixed": (lambda: qv.FixedRateBond(0, 1000, SCHEDULE, paymentDayCounter=DAYS, coupons=[0.04]),
              np.full(10, 0.04)),
    "floating": (lambda: qv.FloatingRateBond(0, 1000, SCHEDULE, ibor(), DAYS, spreads=[0.01]),
                 FLOATING + 0.01),
}


def flows_per_hundred(rates):
    return 50 * rates + 100 * (TIMES == TIMES[-1])


@pytest.mark.parametrize("make, rates", BONDS.values(), ids=BONDS)
def test_prices_are_discounted_cash_flows(make, rates):
    bond, handle = make(), qv.RelinkableYieldTermStructureHandle(curve(0.09))
    bond.setPricingEngine(qv.DiscountingBondEngine(handle))
    bond.NPV()
    handle.linkTo(curve())

    dirty, accrued = flows_per_hundred(rates) @ np.exp(-0.03 * TIMES), 25 * rates[0]
    assert [bond.NPV(), bond.settlementValue(), bond.dirtyPrice(), bond.accruedAmount()] == approx(
        [10 * dirty, 10 * dirty, dirty, accrued])
    assert [
        bond.cleanPrice(), qv.BondFunctions.cleanPrice(bond, curve()),
        qv.cleanPriceFromZSpread(bond, curve(0.01), 0.02, DAYS, qv.Continuous, qv.Annual)
    ] == approx(3 * [dirty - accrued])
    assert bond.bondYield(DAYS, qv.Continuous, qv.Annual) == approx(0.03)

    qv.setEvaluationDate(END + 1)
    assert (bond.cleanPrice(), bond.settlementValue(), bond.NPV()) == (0, 0, 0)


@pytest.mark.parametrize("make, rates", BONDS.values(), ids=BONDS)
@pytest.mark.parametrize("at_yield", AT_YIELD)
def test_yield_measures_agree_with_closed_forms(make, rates, at_yield):
    growth = 1 + YIELD / 2
    values = flows_per_hundred(rates) / growth ** (2 * TIMES)
    dirty = values.sum()
    clean, macaulay = dirty - 25 * rates[0], values @ TIMES / dirty
    convexity = values @ (TIMES * (TIMES + 0.5)) / dirty / growth**2
    basis_point = -10 * dirty * macaulay / growth * 1e-4

    bond, functions = make(), qv.BondFunctions
    assert [
        functions.cleanPrice(bond, *at_yield), bond.dirtyPrice(YIELD, *CONVENTIONS),
        functions.duration(bond, *at_yield), functions.convexity(bond, *at_yield),
        functions.duration(bond, *at_yield, qv.Duration.Macaulay),
        functions._yield(bond, clean, *CONVENTIONS), bond.bondYield(clean, *CONVENTIONS)
    ] == approx([clean, dirty, macaulay / growth, convexity, macaulay, YIELD, YIELD])
    assert functions.basisPointValue(bond, *at_yield) == approx(basis_point, rel=1e-3)
    assert functions.yieldValueBasisPoint(bond, *at_yield) == approx(1e-6 / basis_point)

    leg, flows = bond.cashflows(), qv.CashFlows
    assert [
        flows.npv(leg, *at_yield, False), flows.convexity(leg, *at_yield, False),
        flows.duration(leg, *at_yield, qv.Duration.Macaulay, False),
        flows.yieldRate(leg, 10 * dirty, *CONVENTIONS, False)
    ] == approx([10 * dirty, convexity, macaulay, YIELD])
    assert flows.basisPointValue(leg, *at_yield, False) == approx(basis_point, rel=1e-3)


def test_a_leg_on_a_curve():
    leg = qv.FixedRateLeg(SCHEDULE, DAYS, couponRates=[0.04], nominals=[1000])
    annuity, flows = 500 * np.exp(-0.03 * TIMES).sum(), qv.CashFlows
    handle, spread_terms = qv.YieldTermStructureHandle(curve()), (DAYS, qv.Continuous, qv.Annual)
    assert (flows.startDate(leg), flows.maturityDate(leg)) == (START, END)
    assert [
        flows.npv(leg, handle, False), flows.npv(leg, curve(0.01), 0.02, *spread_terms, False),
        flows.npv(leg, handle, False, TODAY, END) * math.exp(-0.03 * 4.75)
    ] == approx(3 * [0.04 * annuity])
    assert [flows.bps(leg, on, False) for on in (handle, curve())] == approx(2 * [1e-4 * annuity])
    assert flows.atmRate(leg, curve(), False, TODAY, TODAY, 0.07 * annuity) == approx(0.07)
    assert flows.zSpread(leg, 0.04 * annuity, curve(0.01), *spread_terms, False) == approx(0.02)


def test_a_bond_knows_its_current_period():
    bond = qv.FixedRateBond(2, 1000, SCHEDULE, [0.02, 0.04], DAYS, redemption=101)
    functions, day = qv.BondFunctions, qv.Date(2021, 9, 1)
    assert (bond.settlementDate(), bond.frequency()) == (TODAY + 2, qv.Semiannual)
    assert (bond.notionals(), bond.redemption().amount()) == ((1000, 0), 1010)
    assert (functions.previousCashFlowDate(bond, day), functions.accrualEndDate(bond, day)) == (
        SCHEDULE[1], SCHEDULE[2])
    assert (bond.previousCouponRate(day), bond.nextCouponRate(day)) == (0.02, 0.04)
    assert (functions.nextCashFlowAmount(bond), functions.accrualDays(bond)) == (approx(10), 180)


def test_floating_legs_carry_their_terms():
    leg = qv.IborLeg([1000], SCHEDULE, ibor(), spreads=[0.01], gearings=[1, 2])
    gearings = np.array([1] + 9 * [2])
    assert [flow.amount() for flow in leg] == approx(500 * (gearings * FLOATING + 0.01))
    assert qv.as_floating_rate_coupon(leg[1]).price(qv.YieldTermStructureHandle(curve())) == approx(
        leg[1].amount() * math.exp(-0.03 * 0.75))

    arrears = qv.CmsLeg([1], SCHEDULE, swap_rate(), fixingDays=[3], isInArrears=True)
    assert qv.as_floating_rate_coupon(arrears[0]).fixingDate() == SCHEDULE[1] - 3
    assert {flow.date() for flow in qv.CmsZeroLeg([1], SCHEDULE, swap_rate())} == {END}
    bond = qv.CmsRateBond(0, 1, SCHEDULE, swap_rate(), DAYS, qv.Following, 0, [], [], [], [])
    with fails_with("pricer not set"):
        bond.accruedAmount()


def test_a_coupon_without_a_pricer_has_a_fixing_but_no_amount():
    coupon = qv.IborCoupon(SCHEDULE[1], 1000, START, SCHEDULE[1], 0, ibor(), spread=0.01)
    floored = qv.CappedFlooredCoupon(coupon, floor=0.03)
    assert coupon.indexFixing() == floored.indexFixing() == FIXING
    assert (floored.isCapped(), floored.effectiveFloor()) == (False, approx(0.02))
    with fails_with("pricer not set"):
        coupon.amount()


def test_a_bond_of_any_cash_flows():
    flows = [qv.SimpleCashFlow(5, SCHEDULE[2]), qv.SimpleCashFlow(100, END)]
    bond = qv.Bond(0, CALENDAR, 100, END, START, flows)
    bond.setPricingEngine(qv.DiscountingBondEngine(qv.YieldTermStructureHandle(curve(0))))
    assert (bond.notional(), qv.Portfolio([2], [bond]).NPV()) == (100, 210)
    with fails_with("not support results : npv"):
        bond.results("npv")


@pytest.mark.parametrize(
    "call",
    [qv.Bond.notional, qv.Bond.cleanPrice, qv.Bond.accruedAmount, qv.BondFunctions.isTradable])
def test_a_bond_without_cash_flows_says_so(call):
    with fails_with("bond has no cash flows"):
        call(qv.Bond(0, CALENDAR, 100, END))


@pytest.mark.parametrize("dates", [[], [START]])
@pytest.mark.parametrize(
    "build",
    [
        lambda schedule: qv.FixedRateLeg(schedule, DAYS, [1], [0.04]),
        lambda schedule: qv.IborLeg([1], schedule, ibor()),
        lambda schedule: qv.FixedRateBond(0, 1, schedule, [0.04], DAYS),
        lambda schedule: qv.FloatingRateBond(0, 1, schedule, ibor(), DAYS),
    ],
)
def test_a_schedule_without_a_period_is_refused(build, dates):
    with fails_with("schedule must have at least two dates"):
        build(qv.Schedule(dates, CALENDAR, qv.Following))


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: qv.FixedRateBond(-1, 1, SCHEDULE, [0.04], DAYS), "settlementDays out of range"),
        (lambda: qv.FloatingRateBond(2**32, 1, SCHEDULE, ibor(), DAYS),
         "settlementDays out of range"),
        (lambda: qv.FloatingRateBond(0, 1, SCHEDULE, ibor(), DAYS, fixingDays=2**32),
         "fixingDays out of range"),
        (lambda: qv.IborCoupon(END, 1, START, END, 0, swap_rate()), "no index provided"),
        (lambda: qv.CashFlows.bps([], qv.YieldTermStructure(), False), EMPTY_POINTER),
        (lambda: qv.CashFlows.npv([], qv.YieldTermStructureHandle(), False),
         "empty Handle cannot be dereferenced"),
    ],
)
def test_failures(call, message):
    with fails_with(message):
        call()


def test_a_search_takes_the_iterations_it_is_given():
    with pytest.raises(RuntimeError, match="in 20000 function evaluations"):
        low.CashFlows_yieldRate([qv.SimpleCashFlow(1, END)], math.nan, *CONVENTIONS, False, TODAY,
                                TODAY, 1e-10, 20000)


@pytest.mark.parametrize(
    "call",
    [qv.Bond.settlementDate, qv.Bond.accruedAmount, qv.Bond.cleanPrice, qv.Bond.NPV,
     qv.BondFunctions.nextCashFlowDate, lambda bond: qv.BondFunctions.bps(bond, curve())])
def test_settlement_days_that_would_wrap_around_give_no_date(call):
    bond = qv.FloatingRateBond(2**32 - 1, 1, SCHEDULE, ibor(), DAYS)
    bond.setPricingEngine(qv.DiscountingBondEngine(qv.YieldTermStructureHandle(curve())))
    assert (bond.settlementDays(), bond.accruedAmount(TODAY)) == (2**32 - 1, approx(25 * FIXING))
    with fails_with("settlement days (4294967295) out of range"):
        call(bond)


def test_reading_the_terms_of_a_frozen_bond_after_its_maturity_leaves_its_value():
    bond = qv.ZeroCouponBond(0, CALENDAR, 100, END)
    bond.setPricingEngine(qv.DiscountingBondEngine(qv.YieldTermStructureHandle(curve())))
    value = bond.NPV()
    bond.freeze()
    qv.setEvaluationDate(END + 1)
    bond.maturityDate()
    qv.setEvaluationDate(TODAY)
    assert bond.NPV() == value
