import math

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from pytest import approx
from scipy.stats import norm
from support import EMPTY_POINTER, fails_with

TODAY = qv.Date(2021, 3, 15)
START = qv.Date(2021, 3, 17)
ACT365 = qv.Actual365Fixed()
NOMINAL = 1e8
PAYER, RECEIVER = qv.VanillaSwap.Payer, qv.VanillaSwap.Receiver
NET, PAY, RECEIVE, FIXED, FLOATING = range(5)
ZERO_RATES = {"1Y": 0.015, "2Y": 0.018, "5Y": 0.022, "10Y": 0.027}
BUCKETS = [qv.PeriodInterval(*ends) for ends in [("0D", "1Y"), ("1Y", "3Y"), ("3Y", "30Y")]]


@pytest.fixture(autouse=True)
def today_without_fixings():
    qv.setEvaluationDate(TODAY)
    yield
    qv.IndexManager.instance().clearHistories()


def zero_curve(date=TODAY):
    return qv.core_ZeroYieldCurveExt(
        date, list(ZERO_RATES), list(ZERO_RATES.values()), qv.Interpolator1D.Linear,
        qv.Extrapolator1D.FlatForward, qv.NullCalendar(), ACT365, qv.Unadjusted, qv.Compounded
    )


def shifted(curve, move):
    view = qv.core_ZeroSpreadedTermStructure(curve, move, qv.Compounded, qv.Annual)
    view.enableExtrapolation()
    return view


def cd_index():
    return qv.core_IborIndex("krwcd", "3M")


def extended_swap(index, side=PAYER, start=START, tenor="5Y", spread=0.001, family="default"):
    return qv.core_VanillaSwapCCPExt(
        side, NOMINAL, start, qv.Period(tenor), 0.02, index, spread, family
    )


def bucketed(swap):
    swap.setPricingEngine(qv.core_VanillaSwapExtPartialGreekEngine(zero_curve(), BUCKETS))
    return swap


def discounted(swap, index, curve):
    """Prices the swap by the discounting engine, forecasting on the same curve."""
    index.setYieldCurve(curve)
    swap.setPricingEngine(qv.DiscountingSwapEngine(qv.YieldTermStructureHandle(curve)))
    return swap


def bump_and_reprice(curve, **terms):
    """Rho and convexity of the fixed and the floating leg, signed like their values."""
    index = cd_index()
    swap = extended_swap(index, **terms)
    up, base, down = (
        np.array([discounted(swap, index, shifted(curve, move)).fixedLegNPV(),
                  swap.floatingLegNPV()])
        for move in (1e-4, 0, -1e-4)
    )
    return (up - down) / 2, up - 2 * base + down


def value_by_hand(leg, curve):
    return sum(flow.amount() * curve.discount(flow.date()) for flow in leg)


def quarterly_schedule():
    return qv.Schedule(
        START, START + qv.Period("2Y"), qv.Period("3M"), qv.NullCalendar(), qv.Unadjusted,
        qv.Unadjusted, qv.DateGeneration.Forward, False
    )


def plain_swap(index, rate=0.02, schedule=None):
    schedule = schedule or quarterly_schedule()
    return qv.VanillaSwap(RECEIVER, NOMINAL, schedule, rate, ACT365, schedule, index, 0, ACT365)


def test_plain_swaps_are_worth_their_discounted_cash_flows():
    curve, index = zero_curve(), cd_index()
    vanilla = discounted(plain_swap(index), index, curve)
    fixed, floating = vanilla.fixedLeg(), vanilla.floatingLeg()
    expected = value_by_hand(fixed, curve) - value_by_hand(floating, curve)
    assert vanilla.NPV() == approx(expected)
    assert discounted(qv.Swap(floating, fixed), index, curve).NPV() == approx(expected)
    at_par = plain_swap(index, vanilla.fairRate())
    assert discounted(at_par, index, curve).NPV() == approx(0, abs=1e-6)


def test_the_discounting_engine_heeds_its_dates_and_its_flag():
    curve, later = zero_curve(), qv.Date(2022, 3, 15)
    handle = qv.YieldTermStructureHandle(curve)
    swap = qv.Swap([], [qv.SimpleCashFlow(100, later)])
    for terms, value in [
        ((), 100 / 1.015), ((TODAY, later), 100), ((later,), 0), ((True, later, later), 100)
    ]:
        swap.setPricingEngine(qv.DiscountingSwapEngine(handle, *terms))
        assert swap.NPV() == approx(value)


def test_terms_outlive_their_swap():
    swap = plain_swap(cd_index())
    schedule, day_counter = swap.fixedSchedule(), swap.floatingDayCount()
    del swap
    assert (len(schedule), schedule[0], day_counter) == (9, START, ACT365)
