import math

import pytest
import quarvel as qv
from markets import TODAY
from support import fails_with

TENORS = [qv.Period("1Y"), qv.Period("2Y")]
DATES = [qv.Date(2022, 3, 7), qv.Date(2023, 3, 6)]  # both anniversaries fall on a weekend
EARLY, LATE = [(date - TODAY) / 365 for date in DATES]
LINEAR = qv.Interpolator1D.Linear

forms = pytest.mark.parametrize(
    "expiries, conventions",
    [
        (TENORS, ["ktb"]),
        (TENORS, [qv.WeekendsOnly(), qv.Actual365Fixed(), qv.Following]),
        (DATES, [qv.Actual365Fixed()]),
    ])


@pytest.mark.parametrize("conventions", [["irsusd"], [qv.NullCalendar(), qv.Actual360()]])
def test_constant_volatility(conventions):
    handle = qv.BlackVolTermStructureHandle(qv.core_BlackConstantVol(TODAY, 0.2, *conventions))
    assert handle.blackVol(3.0, 100) == handle.blackVol(DATES[0], 50) == 0.2


@forms
def test_a_curve_interpolates_variance_even_where_it_falls(expiries, conventions):
    curve = qv.core_BlackVarianceCurve(TODAY, expiries, [0.3, 0.1], LINEAR, *conventions)
    assert curve.blackVol(DATES[0], 1) == pytest.approx(0.3)
    assert curve.blackVol((EARLY + LATE) / 2, 1) == pytest.approx(
        math.sqrt((0.09 * EARLY + 0.01 * LATE) / (EARLY + LATE)))
    assert curve.blackVol(9.0, 1, True) == pytest.approx(0.1)
    with fails_with("dates is empty"):
        qv.core_BlackVarianceCurve(TODAY, [], [0.2], 17, *conventions)
    with fails_with("invalid value (0) at index 0"):
        qv.core_BlackVarianceCurve(
            TODAY, expiries, [0.2, 0.2], qv.Interpolator1D.LogLinear, *conventions)


@forms
def test_a_surface_has_one_row_for_each_strike(expiries, conventions):
    vols = [[0.30, 0.28], [0.20, 0.22], [0.25, 0.24]]
    surface = qv.core_BlackVarianceSurface(TODAY, expiries, [80, 100, 120], vols, *conventions)
    assert surface.blackVol(DATES[1], 80) == pytest.approx(0.28)
    assert surface.blackVol(EARLY, 110) == pytest.approx(math.sqrt((0.2**2 + 0.25**2) / 2))
    with fails_with("strikes must be strictly increasing"):
        qv.core_BlackVarianceSurface(TODAY, expiries, [80, 120, 100], vols, *conventions)
    with fails_with("dates is empty"):
        qv.core_BlackVarianceSurface(TODAY, [], [80, 100, 120], vols, *conventions)
