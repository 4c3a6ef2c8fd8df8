import numpy as np
import pytest
import quarvel as qv
from markets import TODAY
from support import EMPTY_POINTER, fails_with

KOREA = qv.SouthKorea()
QUOTES = {"1D": 0.0062, "3M": 0.0074, "6M": 0.0079, "1Y": 0.009, "2Y": 0.012, "3Y": 0.0151,
          "5Y": 0.0172, "10Y": 0.0195, "20Y": 0.0188}
LINEAR = qv.Interpolator1D.Linear
FLAT = qv.FlatExtrapolation("forward")


def swap_market():
    return qv.core_VanillaSwapMarketConvension(
        KOREA, qv.Actual365Fixed(), qv.ModifiedFollowing, 1, qv.Period("3M"),
        qv.core_IborIndex("krwcd", "3M"), "irskrw_krccp")


def bond_market():
    return qv.core_FixedBondMarketConvension(
        qv.NullCalendar(), qv.Actual365Fixed(), qv.Unadjusted, 0, qv.Period("6M"),
        qv.Compounded, "any name")


def columns(quotes, kind):
    return list(quotes), (["cash"] * 2 + [kind] * len(quotes))[:len(quotes)], list(quotes.values())


def bootstrapped(quotes=QUOTES, interpolator=LINEAR, extrapolation=FLAT, kind="Swap", market=None):
    return qv.core_BootstrapCurve(TODAY, *columns(quotes, kind), interpolator, extrapolation,
                                  swap_market() if market is None else market)


def cleared(quotes=QUOTES, extrapolation=FLAT, for_settlement=False):
    return qv.core_BootstapSwapCurveCCP(
        TODAY, *columns(quotes, "swap"), LINEAR, extrapolation, "irskrw_krccp", for_settlement)


def par_rate(curve, start, tenor, calendar=KOREA, months=3):
    """The coupon at which a leg from the start is worth its nominal."""
    length = qv.Period(tenor).length() * (12 if tenor.endswith("Y") else 1)
    dates = [calendar.advance(start, n, qv.Months, qv.ModifiedFollowing)
             for n in range(0, length + 1, months)]
    factors = np.array([curve.discount(date) for date in dates])
    accruals = np.diff([date - start for date in dates]) / 365
    return (factors[0] - factors[-1]) / (accruals @ factors[1:])


@pytest.mark.parametrize("interpolator", range(1, 17))
def test_every_kind_nearly_reprices_its_swaps(interpolator):
    curve = bootstrapped(interpolator=interpolator)
    assert qv.evaluationDate() == TODAY
    # The pillars end up a day before the swaps' own, which start a day later.
    for tenor in list(QUOTES)[2:]:
        assert par_rate(curve, TODAY, tenor) == pytest.approx(QUOTES[tenor], abs=1e-4)


def test_cash_and_bonds_without_a_lag_reprice_exactly():
    curve = bootstrapped(kind="BOND", market=bond_market())
    deposit = curve.zeroRate(TODAY + qv.Period("3M"), qv.Actual365Fixed(), qv.Simple)
    assert deposit.rate() == pytest.approx(QUOTES["3M"], abs=1e-11)
    for tenor in list(QUOTES)[2:]:
        assert par_rate(curve, TODAY, tenor, qv.NullCalendar(), 6) == pytest.approx(
            QUOTES[tenor], abs=1e-11)


@pytest.mark.parametrize("for_settlement, start", [(False, TODAY), (True, TODAY + 3)])
def test_the_clearing_curve_reprices_its_par_swaps(for_settlement, start):
    curve = cleared(for_settlement=for_settlement)
    assert curve.referenceDate() == start
    assert qv.evaluationDate() != TODAY
    assert curve.zeroRate(0.0, qv.Continuous).rate() == pytest.approx(QUOTES["1D"], abs=1e-6)
    for tenor in list(QUOTES)[1:]:
        assert par_rate(curve, start, tenor) == pytest.approx(QUOTES[tenor], abs=1e-14)

    days = [KOREA.advance(start, tenor, qv.ModifiedFollowing) - start for tenor in QUOTES]
    seven_years = KOREA.advance(start, "7Y", qv.ModifiedFollowing) - start
    assert par_rate(curve, start, "7Y") == pytest.approx(
        np.interp(seven_years, days, list(QUOTES.values())), abs=1e-14)


def test_a_weekend_may_make_overnight_cash_longer_than_the_next_quote():
    curve = qv.core_BootstapSwapCurveCCP(
        TODAY, ["1D", "2D", "3M", "1Y"], ["cash"] + ["swap"] * 3, [0.005, 0.007, 0.007, 0.009],
        LINEAR, FLAT, "irskrw_krccp", True)
    assert par_rate(curve, TODAY + 3, "1Y") == pytest.approx(0.009, abs=1e-14)


@pytest.mark.parametrize("build", [bootstrapped, cleared])
def test_one_extrapolation_serves_several_curves(build):
    extrapolation = qv.SmithWilsonExtrapolation(0.1, 0.052)
    curve = build(extrapolation=extrapolation)
    long_end = curve.discount(60.0)
    build({tenor: 2 * quote for tenor, quote in QUOTES.items()}, extrapolation=extrapolation)
    assert curve.discount(60.0) == long_end
    assert (curve.smithwilsonAlpha(), curve.smithwilsonUFR()) == (0.1, 0.052)


@pytest.mark.parametrize(
    "build, message",
    [
        (lambda: bootstrapped({}), "periods is empty"),
        (lambda: bootstrapped(kind="swaps"), "unknown type : swaps"),
        (lambda: bootstrapped(kind="bond"), "MarketConvension_FixedBond is required"),
        (lambda: bootstrapped(market=bond_market()), "MarketConvension_VanillaSwap is required"),
        (lambda: bootstrapped(market=qv.MarketConvension()), EMPTY_POINTER),
        (lambda: bootstrapped(extrapolation=qv.Extrapolation()), EMPTY_POINTER),
        (lambda: bootstrapped(interpolator=0), "unknown Interpolator1D (0)"),
        (lambda: bootstrapped({"1Y": 0.01, "12M": 0.01}),
         "more than one instrument with pillar 2022-03-07"),
        (lambda: qv.core_BootstrapCurve(TODAY, ["1Y"], [], [], LINEAR, FLAT, swap_market()),
         "tenors num is not equal to rateTypes num"),
        (lambda: qv.core_BootstrapCurve(TODAY, ["1Y"], ["cash"], [], LINEAR, FLAT, swap_market()),
         "rateTypes num is not equal to quotes num"),
        (lambda: cleared({"1Y": 0.01}), "at least two rates are required"),
        (lambda: cleared({"3M": 0.01, "1D": 0.01, "1Y": 0.01}), "tenors must be increasing"),
        (lambda: cleared({"1D": 0.01, "3M": 0.01, "6M": 0.01, "9M": 3.0, "1Y": 3.0}),
         "non-positive discount factor at 9M"),
        (lambda: cleared({"1D": 0.01, "3M": 0.01, "18M": 0.01}),
         "interpolation range is [0.00821918, 1.50411]: extrapolation at 1.75342 not allowed"),
    ])
def test_bad_markets(build, message):
    with fails_with(message):
        build()
