"""Market data that the tests of several areas share."""

import quarvel as qv

TODAY = qv.Date(2021, 3, 5)


def flat(rate=0.03, compounding=qv.Continuous, date=TODAY, day_counter=qv.Actual365Fixed()):
    return qv.core_FlatForward(
        date, rate, qv.NullCalendar(), day_counter, qv.Following, compounding)


def curve_through(tenors, rates, interpolator=qv.Interpolator1D.Linear,
                  extrapolator=qv.Extrapolator1D.FlatForward, compounding=qv.Continuous,
                  date=TODAY):
    """The curve of these zero rates, on Actual/365 and without holidays."""
    return qv.core_ZeroYieldCurveExt(
        date, list(tenors), list(rates), interpolator, extrapolator, qv.NullCalendar(),
        qv.Actual365Fixed(), qv.Unadjusted, compounding)


def rising_curve():
    """Zero rates from 2% to 3.5%, with smooth forwards."""
    return curve_through(["1D", "60Y"], [0.02, 0.035])


def forward(curve, t):
    return curve.forwardRate(t, t, qv.Continuous).rate()
