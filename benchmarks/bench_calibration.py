"""Hull-White fitted to a grid of swaption volatilities, helpers built anew each time."""

import quarvel as qv
from harness import peer, race, times_as_long

TODAY, QUARTER, ACT365 = qv.Date(2021, 3, 15), qv.Period("3M"), qv.Actual365Fixed()
YEARS = [1, 2, 3, 5, 7, 10]


def calibrate(curve):
    index, handle = qv.core_IborIndex("default", "3M"), qv.YieldTermStructureHandle(curve)
    helpers = qv.CalibrationHelperVector([
        qv.core_SwaptionHelper(
            qv.Period(expiry, qv.Years), qv.Period(tenor, qv.Years),
            qv.QuoteHandle(qv.SimpleQuote(0.35 - 0.008 * (expiry + tenor))), index, QUARTER,
            ACT365, ACT365, handle
        )
        for expiry in YEARS
        for tenor in YEARS
    ])
    model = qv.core_HullWhite1FModel(
        "rate", curve, *(qv.core_DeterministicParameter(["100Y"], [x]) for x in (0.1, 0.01))
    )
    return qv.core_ModelCalibrator().calibrate_model(
        model, helpers, qv.LevenbergMarquardt(), qv.EndCriteria(1000, 100, 1e-8, 1e-8, 1e-8)
    )


def figures():
    qv.setEvaluationDate(TODAY)
    curve = qv.core_ZeroYieldCurveExt(
        TODAY, ["1Y", "5Y", "10Y", "30Y"], [0.015, 0.02, 0.024, 0.026], qv.Interpolator1D.Linear,
        qv.Extrapolator1D.FlatForward, qv.NullCalendar(), ACT365, qv.Unadjusted, qv.Continuous
    )
    (ours,) = race(lambda: calibrate(curve))
    theirs = peer("calibration")
    yield times_as_long("Hull-White on 36 swaptions against QuantLib", ours, theirs, 1.25)
