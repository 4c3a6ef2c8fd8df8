"""A grid run of a European option against building and pricing each option from Python."""

import numpy as np
import quarvel as qv
from harness import race, times_as_fast

SPOTS, VOLS = np.linspace(50, 150, 100).tolist(), np.linspace(0.05, 0.8, 100).tolist()


def figures():
    maturity = qv.evaluationDate() + 365

    def option(spot, vol):
        return qv.core_EuropeanOption(qv.Option.Call, spot, 100, 0.03, 0.01, vol, maturity)

    def grid():
        return option(100, 0.2).calculateMany2D("spot", "=", SPOTS, "vol", "=", VOLS, "npv")

    def loop():
        return [[option(spot, vol).NPV() for vol in VOLS] for spot in SPOTS]

    np.testing.assert_allclose(grid(), loop(), atol=1e-12)
    yield times_as_fast("European 100 x 100 grid, against a Python loop", *race(grid, loop), 20)
