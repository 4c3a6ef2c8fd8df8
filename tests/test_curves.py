import math

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from markets import TODAY, curve_through, flat, forward
from support import EMPTY_POINTER, fails_with, watched

TENORS = ["3M", "1Y", "2Y", "5Y", "10Y", "20Y"]
RATES = np.array([0.008, 0.011, 0.014, 0.019, 0.023, 0.025])
TIMES = np.array([(TODAY + qv.Period(tenor) - TODAY) / 365 for tenor in TENORS])


def zero_curve(tenors=TENORS, rates=RATES, *conventions, **named):
    return curve_through(tenors, rates, *conventions, **named)


def discount_curve(tenors, factors, family="null"):
    return qv.core_DiscountFactorCurveExt(
        TODAY, tenors, factors, qv.Interpolator1D.Linear, qv.Extrapolator1D.FlatSpot, family)


def zero(curve, t):
    return curve.zeroRate(t, qv.Continuous).rate()


@pytest.mark.parametrize("wrap", [lambda curve: curve, qv.YieldTermStructureHandle])
def test_queries_on_a_flat_curve(wrap):
    curve, later = wrap(flat()), TODAY + 730
    assert curve.discount(2) == curve.discount(later) == pytest.approx(math.exp(-0.06))
    assert curve.discount(500.0) == pytest.approx(math.exp(-15))
    assert curve.zeroRate(2.0, qv.Compounded, qv.Semiannual).rate() == pytest.approx(
        2 * math.expm1(0.015))
    for start, end in [(TODAY, later), (later, later), (TODAY, TODAY)]:
        rate = curve.forwardRate(start, end, qv.Actual365Fixed(), qv.Continuous)
        assert rate.rate() == pytest.approx(0.03)
    assert curve.zeroRate(later, qv.Actual360(), qv.Simple).rate() == pytest.approx(
        math.expm1(0.06) * 360 / 730)

    # Nothing is discounted before the reference date.
    assert curve.discount(-0.5) == curve.discount(TODAY - 1) == 1.0
    assert curve.forwardRate(-1.0, 1.0, qv.Continuous).rate() == pytest.approx(0.015)
    with fails_with("t2 (1) < t1 (2)"):
        curve.forwardRate(2.0, 1.0, qv.Continuous)
    with fails_with("2023-03-05 later than 2021-03-05"):
        curve.forwardRate(later, TODAY, qv.Actual360(), qv.Simple)


def test_the_range_is_checked_once_extrapolation_is_off():
    curve = zero_curve()
    qv.YieldTermStructureHandle(curve).disableExtrapolation()
    for query in (curve.discount, lambda t: forward(curve, t)):
        with pytest.raises(RuntimeError, match="past max curve time"):
            query(30.0)
    assert curve.discount(30.0, True) == zero_curve().discount(30.0)


def test_empty_holders_and_handles():
    with fails_with(EMPTY_POINTER):
        qv.YieldTermStructure().discount(-1.0)
    with fails_with(EMPTY_POINTER):
        qv.YieldCurveExt().smithwilsonUFR()
    for query in (qv.YieldTermStructureHandle().discount, lambda _: qv.QuoteHandle().value()):
        with fails_with("empty Handle cannot be dereferenced"):
            query(-1.0)
    with pytest.raises(TypeError, match=r"YieldTermStructure::discount\(Time,bool\)\n"):
        low.YieldTermStructureHandle_discount(qv.YieldTermStructureHandle(flat()), 1.0, 1)


def test_handles_follow_and_announce_relinking():
    curve, handle = flat(0.05), qv.RelinkableYieldTermStructureHandle(flat())
    heard, _observer = watched(handle)
    handle.linkTo(curve)
    handle.linkTo(curve)
    assert (len(heard), zero(handle, 1.0)) == (1, pytest.approx(0.05))

    quote, quotes = qv.SimpleQuote(1.0), qv.RelinkableQuoteHandle()
    kept = qv.QuoteHandleVector([quotes])
    assert not quotes
    quotes.linkTo(quote)
    quote.setValue(2.0)
    assert kept[0].value() == 2.0


@pytest.mark.parametrize(
    "compounding, growth",
    [(qv.Simple, 1 + RATES * TIMES), (qv.Compounded, (1 + RATES) ** TIMES),
     (qv.Continuous, np.exp(RATES * TIMES))])
def test_every_interpolator_passes_through_the_pillars(compounding, growth):
    for kind in range(1, 17):
        curve = zero_curve(interpolator=kind, compounding=compounding)
        assert [curve.discount(t) for t in TIMES] == pytest.approx(1 / growth, rel=1e-13)


def test_flat_extrapolations_continue_from_the_last_pillar():
    last_forward = RATES[-1] + TIMES[-1] * (RATES[-1] - RATES[-2]) / (TIMES[-1] - TIMES[-2])
    expected = math.exp(-RATES[-1] * TIMES[-1] - last_forward * (60 - TIMES[-1]))
    assert zero_curve().discount(60.0) == pytest.approx(expected, rel=1e-13)
    spot = zero_curve(extrapolator=qv.Extrapolator1D.FlatSpot)
    assert zero(spot, 60.0) == pytest.approx(RATES[-1], rel=1e-13)


@pytest.mark.parametrize("alpha, ufr", [(0.14, 0.042), (0.1, 0.052), (0.5, 0.01)])
def test_smith_wilson_against_numpy(alpha, ufr):
    curve = zero_curve(extrapolator=qv.Extrapolator1D.SmithWilson)
    assert (curve.smithwilsonAlpha(), curve.smithwilsonUFR()) == (0.14, 0.042)
    heard, _observer = watched(curve)
    curve.setSmithwilsonParameter(alpha, ufr)
    assert (curve.smithwilsonAlpha(), curve.smithwilsonUFR(), len(heard)) == (alpha, ufr, 1)

    omega = math.log1p(ufr)

    def wilson(t):
        early, late = np.minimum.outer(t, TIMES), np.maximum.outer(t, TIMES)
        heart = alpha * early - np.exp(-alpha * late) * np.sinh(alpha * early)
        return np.exp(-omega * (early + late)) * heart

    zeta = np.linalg.solve(wilson(TIMES), np.exp(-RATES * TIMES) - np.exp(-omega * TIMES))
    times = np.array([TIMES[-1] + 1e-9, 25, 60, 120])
    expected = np.exp(-omega * times) + wilson(times) @ zeta
    assert [curve.discount(t) for t in times] == pytest.approx(expected, rel=1e-11)
    assert forward(curve, 300.0) == pytest.approx(omega, abs=1e-9)


def test_smith_wilson_refuses_what_has_no_discount_factors():
    curve = zero_curve(["1Y", "2Y"], [0.01, 0.3], extrapolator=qv.Extrapolator1D.SmithWilson)
    for parameters, message in [((0, 0.04), "alpha must be positive"),
                                ((0.1, -1), "ufr must be greater than -1")]:
        with fails_with(message):
            curve.setSmithwilsonParameter(*parameters)
    assert curve.smithwilsonAlpha() == 0.14
    with fails_with("Smith-Wilson discount factor at time 50 is not positive"):
        curve.discount(50.0)
    with fails_with("curve's extrapolation trait must be smithwilson"):
        zero_curve().setSmithwilsonParameter(0.1, 0.04)


@pytest.mark.parametrize(
    "family, calendar, basis",
    [("irskrw_krccp", qv.SouthKorea(), 365), ("IRSUSD", qv.UnitedStates(), 360),
     ("Ktb", qv.SouthKorea(), 365), ("null", qv.NullCalendar(), 365)])
@pytest.mark.parametrize("start", [{}, {"0D": 1.0}])
def test_discount_factor_curves_return_their_factors(family, calendar, basis, start):
    factors = {**start, "6M": 0.99, "1Y": 0.97, "5Y": 0.85}
    curve = discount_curve(list(factors), list(factors.values()), family)
    for tenor, factor in factors.items():
        date = calendar.advance(TODAY, tenor, qv.ModifiedFollowing)
        assert curve.discount(date) == pytest.approx(factor, rel=1e-14)
    assert curve.maxTime() == pytest.approx((date - TODAY) / basis)
    assert zero(curve, 0.01) == pytest.approx(zero(curve, 0.49))


def test_spreaded_curves():
    by_zero = qv.core_ZeroSpreadedTermStructure(
        flat(0.03, qv.Compounded), 0.01, qv.Compounded, qv.Annual)
    assert by_zero.discount(3.0) == pytest.approx(1.04**-3)
    assert qv.core_ForwardSpreadedTermStructure(flat(), 0.01).discount(3.0) == pytest.approx(
        math.exp(-0.12))


def test_market_rates_are_plain_records():
    (rate,) = qv.MarketCurveRateVector([qv.MarketCurveRate("3M", 0.01, qv.MarketCurveRate.Swap)])
    rate.rate = 0.02
    assert (rate.tenor, rate.rate, rate.rateType) == ("3M", 0.02, 1)
    assert low.MarketCurveRate_tenor_set(None, "1Y") is None
    with pytest.raises(ValueError):
        low.MarketCurveRate_tenor_get(None)


@pytest.mark.parametrize(
    "build, message",
    [
        (lambda: zero_curve(["?"], []), "periods size is not same data size"),
        (lambda: zero_curve([], []), "periods is empty"),
        (lambda: discount_curve(["0D"], [1.0]), "not enough input dates given"),
        (lambda: discount_curve(["1Y"], [0.0]), "discount factor at 2022-03-05 is zero"),
        (lambda: zero_curve(["2Y", "1Y"], [0, 0]), "invalid date (2022-03-05, vs 2023-03-05)"),
        (lambda: zero_curve(interpolator=17), "unknown Interpolator1D (17)"),
        (lambda: zero_curve(interpolator=17, extrapolator=0), "unknown Extrapolator1D (0)"),
        (lambda: zero_curve(["1Y"], [-0.01], qv.Interpolator1D.LogLinear),
         "invalid value (-0.01) at index 0"),
        (lambda: discount_curve(["1Y"], [0.9], "irskrw"),
         "unknown familyname :irskrw\n available - irskrw_krccp, irsusd(testing)"),
        (lambda: qv.FlatExtrapolation("flat"), "unknown rate type"),
    ])
def test_bad_definitions(build, message):
    with fails_with(message):
        build()
