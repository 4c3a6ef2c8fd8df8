"""Market data that the tests of several areas share."""

import quarvel as qv

TODAY = qv.Date(2021, 3, 5)


def flat(rate=0.03, compounding=qv.Continuous):
    return qv.core_FlatForward(
        TODAY, rate, qv.NullCalendar(), qv.Actual365Fixed(), qv.Following, compounding)
