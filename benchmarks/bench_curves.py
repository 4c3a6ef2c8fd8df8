"""Bootstrapping, against the library's own piecewise curve on the same quotes and calendar."""

import math

import quarvel as qv
from harness import peer, race, times_as_long

CURVES = 10
YEARS = [*range(1, 13), 15, 20, 25, 30]
TENORS = ["1D", "3M", "6M", "9M"] + [f"{years}Y" for years in YEARS]
QUOTES = [0.006 + 0.005 * math.log1p(years) for years in [0, 0.25, 0.5, 0.75, *YEARS]]


def figures():
    market = qv.core_VanillaSwapMarketConvension(
        qv.SouthKorea(), qv.Actual365Fixed(), qv.ModifiedFollowing, 1, qv.Period("3M"),
        qv.core_IborIndex("krwcd", "3M"), "irskrw_krccp")
    kinds = ["cash"] * 2 + ["swap"] * (len(TENORS) - 2)

    def bootstrap():
        for _ in range(CURVES):
            qv.core_BootstrapCurve(
                qv.Date(2021, 3, 5), TENORS, kinds, QUOTES, qv.Interpolator1D.Linear,
                qv.FlatExtrapolation("forward"), market)

    (ours,) = race(bootstrap)
    theirs = peer("bootstrap", CURVES, *(item for pillar in zip(TENORS, QUOTES) for item in pillar))
    yield times_as_long("20-quote bootstrap against QuantLib", ours, theirs, at_most=1.25)
