import math

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from closedforms import bachelier, black
from markets import curve_through
from pytest import approx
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
def today():
    qv.setEvaluationDate(TODAY)


def zero_curve(date=TODAY, extrapolator=qv.Extrapolator1D.FlatForward):
    return curve_through(ZERO_RATES.keys(), ZERO_RATES.values(), extrapolator=extrapolator,
                         compounding=qv.Compounded, date=date)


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
    unpaid = [flow for flow in leg if TODAY < flow.date()]
    return sum(flow.amount() * curve.discount(flow.date()) for flow in unpaid)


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


@pytest.mark.parametrize("start", [START, qv.Date(2021, 3, 16), qv.Date(2020, 11, 10)])
def test_the_extended_engine_agrees_with_discounting_on_the_rebuilt_curve(start):
    index = cd_index()
    index.addFixings([qv.Date(2021, 2, 9), TODAY], [0.031, 0.042])
    swap = extended_swap(index, start=start)
    readers = [swap.NPV, swap.fixedLegNPV, swap.floatingLegNPV, swap.fixedLegBPS,
               swap.floatingLegBPS, swap.fairRate, swap.fairSpread]
    swap.setPricingEngine(qv.core_VanillaSwapExtEngine(zero_curve(qv.Date(2020, 6, 1))))
    results = [read() for read in readers]

    curve = zero_curve()
    discounted(swap, index, curve)
    assert results == approx([read() for read in readers], rel=1e-10)
    assert results[0] == approx(
        value_by_hand(swap.floatingLeg(), curve) - value_by_hand(swap.fixedLeg(), curve)
    )


@pytest.mark.parametrize("side", [PAYER, RECEIVER])
def test_sensitivities_equal_a_bump_and_reprice(side):
    swap = bucketed(extended_swap(cd_index(), side))
    measures = [(swap.rho, swap.partialRho), (swap.convexity, swap.partialConvexity)]
    for (parallel, partial), legs in zip(measures, bump_and_reprice(zero_curve(), side=side)):
        fixed, floating = legs * [-side, side]
        paid, received = (fixed, floating)[::side]
        assert [parallel(selector) for selector in range(5)] == approx(
            [received - paid, paid, received, fixed, floating], rel=1e-6
        )
        assert sum(partial(NET)) == approx(parallel(NET), rel=1e-3)
        assert (parallel(7), partial(7)) == (qv.nullDouble(), (qv.nullDouble(),) * 3)


def test_buckets_hold_only_the_risk_of_their_own_tenors():
    first, second, third = bucketed(extended_swap(cd_index(), tenor="2Y")).partialRho(FIXED)
    assert second < first < 0 and third == approx(0, abs=1e-6)


def test_a_swap_longer_than_its_curve_keeps_its_rho():
    swap = bucketed(extended_swap(cd_index(), tenor="20Y"))
    assert swap.rho(NET) == approx(sum(bump_and_reprice(zero_curve(), tenor="20Y")[0]), rel=0.05)
    assert sum(swap.partialRho(NET)) == approx(swap.rho(NET), rel=1e-4)


def test_decay_is_the_change_that_time_brings_on_an_unchanged_curve():
    index, target = cd_index(), qv.Date(2022, 5, 2)
    swap = bucketed(extended_swap(index))
    decays = [swap.rhoDecay(target, NET), swap.convexityDecay(target, NET)]
    assert sum(swap.partialRhoDecay(target, NET)) == approx(decays[0], rel=1e-4)
    assert sum(swap.partialConvexityDecay(target, NET)) == approx(decays[1], rel=1e-3)
    assert (swap.rhoDecay(TODAY, NET), swap.rhoDecay(target, 7)) == (0, qv.nullDouble())
    assert swap.rhoDecay(qv.Date(2030, 1, 1), NET) == -swap.rho(NET)
    assert qv.evaluationDate() == TODAY

    before = np.sum(bump_and_reprice(zero_curve()), axis=1)
    index.setYieldCurve(zero_curve())
    running = qv.as_floating_rate_coupon(swap.floatingLeg()[4])
    forecast = running.indexFixing()
    qv.setEvaluationDate(target)
    with pytest.raises(RuntimeError, match="Missing"):
        running.indexFixing()
    index.addFixing(running.fixingDate(), forecast)
    after = np.sum(bump_and_reprice(zero_curve(target)), axis=1)
    assert decays == approx(after - before, rel=1e-6)

    swap.recalculate()
    assert swap.rho(NET) == approx(after[0])
    assert swap.previousFloatFixingDate() == running.fixingDate()
    with fails_with("target date (2021-03-15) is before the evaluation date (2022-05-02)"):
        swap.rhoDecay(TODAY, NET)


def test_value_and_decay_follow_new_smith_wilson_parameters():
    curve = zero_curve(extrapolator=qv.Extrapolator1D.SmithWilson)
    before, after = (extended_swap(cd_index(), tenor="30Y") for _ in range(2))
    before.setPricingEngine(qv.core_VanillaSwapExtEngine(curve))
    value = before.NPV()
    curve.setSmithwilsonParameter(0.3, 0.07)
    after.setPricingEngine(qv.core_VanillaSwapExtEngine(curve))
    assert before.rhoDecay(START, NET) == after.rhoDecay(START, NET)
    assert before.NPV() == after.NPV() != value


def test_an_expired_swap_has_no_risk():
    swap = bucketed(extended_swap(cd_index()))
    rho = swap.rho(NET)
    qv.setEvaluationDate(qv.Date(2027, 1, 4))
    assert (swap.NPV(), swap.rho(NET), swap.partialRho(NET)) == (0, 0, (0, 0, 0))
    qv.setEvaluationDate(TODAY)
    assert swap.rho(NET) == rho


def test_conventions_and_families_set_the_periods_and_the_day_counter():
    index = qv.core_IborIndex(
        "test", qv.Period("6M"), 2, qv.USDCurrency(), qv.NullCalendar(), qv.Following, False,
        qv.Actual360()
    )
    convention = qv.core_VanillaSwapMarketConvension(
        qv.NullCalendar(), qv.Thirty360(), qv.Following, 2, qv.Period("6M"), index, "null"
    )
    swap = qv.core_VanillaSwapExt(
        mc=convention, type=PAYER, nominal=1, settlementDate=START, maturityTenor=qv.Period("5Y"),
        fixedRate=0.02, spread=0
    )
    for built, periods, day_counter in [
        (swap, 10, qv.Thirty360()),
        (extended_swap(index), 20, qv.Actual360()),
        (extended_swap(index, family="IRSKRW_krccp"), 20, ACT365),
    ]:
        assert len(built.fixedLeg()) == len(built.floatingLeg()) == periods
        assert built.fixedDayCount() == built.floatingDayCount() == day_counter
    assert swap.previousFloatFixingDate() == qv.Date()


def test_pricing_on_a_curve_links_the_index_or_changes_nothing():
    index, curve = cd_index(), zero_curve()
    swap = extended_swap(index)
    swap._setPricingParams_YieldCurve(curve)
    value, forecast = swap.NPV(), index.fixing(START)
    with fails_with("yieldCurveExt is needed"):
        swap._setPricingParams_YieldCurve(shifted(curve, 0.01))
    swap.recalculate()
    assert (swap.NPV(), index.fixing(START)) == (value, forecast)


def test_swap_failures():
    index, curve = cd_index(), zero_curve()
    engine = qv.core_VanillaSwapExtEngine(curve)
    parallel, seasoned, plain = (
        extended_swap(index), extended_swap(index, start=TODAY), plain_swap(index)
    )
    for swap in (parallel, seasoned, plain):
        swap.setPricingEngine(engine)
    discounting = discounted(extended_swap(index), index, curve)
    one_date = qv.Schedule([START], qv.NullCalendar(), qv.Following)
    for call, message in [
        (lambda: parallel.partialRho(NET), "partialRho result not available"),
        (lambda: parallel.partialConvexity(NET), "partialConv result not available"),
        (lambda: parallel.partialRhoDecay(START, NET), "partialRhoDecay result not available"),
        (lambda: parallel.rhoDecay(qv.Date(), NET), "date is null"),
        (plain.NPV, "date is null"),
        (seasoned.NPV, f"Missing {index.name()} fixing for 2021-03-12"),
        (lambda: discounting.rho(NET), "rho result not available"),
        (lambda: discounting.rhoDecay(START, NET), "pricing engine is not available"),
        (lambda: plain.leg(2), "leg #2 doesn't exist!"),
        (lambda: plain_swap(index, schedule=one_date), "schedule must have at least two dates"),
        (lambda: qv.Swap([qv.CashFlow()], []).NPV(), EMPTY_POINTER),
        (lambda: extended_swap(index.clone(qv.YieldTermStructureHandle())),
         "IborIndexExt is needed"),
        (lambda: extended_swap(index, family="ktb"),
         "unknown family_name : ktb\navailable - irskrw_krccp, default"),
        (lambda: qv.core_VanillaSwapExt(PAYER, 1, START, qv.Period("1Y"), 0, 0,
                                        qv.core_MarketConvension()),
         "MarketConvension_VanillaSwap is required"),
    ]:
        with fails_with(message):
            call()


@pytest.mark.parametrize("side", [PAYER, RECEIVER])
@pytest.mark.parametrize(
    "engine, formula, volatility, kind",
    [
        (qv.core_BlackSwaptionEngine, black, 0.25, qv.ShiftedLognormal),
        (qv.core_BachelierSwaptionEngine, bachelier, 0.006, qv.Normal),
    ],
)
def test_swaptions_follow_their_formula_as_time_passes(side, engine, formula, volatility, kind):
    curve, exercise = zero_curve(), qv.Date(2023, 3, 15)
    swap = extended_swap(cd_index(), side, exercise + 1, spread=0)
    swap._setPricingParams_YieldCurve(curve)
    annuity, forward = value_by_hand(swap.fixedLeg(), curve) / 0.02, swap.fairRate()
    swaption = qv.core_Swaption(swap, exercise)
    swaption.setPricingEngine(engine(curve, volatility))
    assert (swaption.type(), swaption.settlementType(), swaption.settlementMethod()) == (side, 0, 0)

    for years, date in [(2, TODAY), (1, qv.Date(2022, 3, 15))]:
        def price(forward=forward, volatility=volatility):
            return annuity * formula(side, forward, 0.02, volatility * math.sqrt(years))

        qv.setEvaluationDate(date)
        swaption.recalculate()
        assert [swaption.NPV(), swaption.annuity()] == approx([price(), annuity])
        assert [swaption.delta(), swaption.vega()] == approx(
            [(price(forward + 1e-7) - price()) / 1e-7,
             (price(volatility=volatility + 1e-7) - price()) / 1e-7], rel=1e-4
        )
        implied = swaption.impliedVolatility(price(), curve, 0.1, 1e-10, 100, 1e-4, 4, kind)
        assert implied == approx(volatility)


def test_a_swaption_without_an_engine():
    curve, index = zero_curve(), cd_index()
    index.setYieldCurve(curve)
    swaption = qv.core_Swaption(extended_swap(index, start=START + 365), TODAY + 365)
    assert 0 < swaption.impliedVolatility(0.03 * NOMINAL, curve) < 4
    with fails_with("null pricing engine"):
        swaption.vega()
    assert low.core_Swaption_underlyingSwap(swaption).own()
    qv.setEvaluationDate(START + 365)
    with fails_with("instrument expired"):
        swaption.impliedVolatility(0.03 * NOMINAL, curve)
