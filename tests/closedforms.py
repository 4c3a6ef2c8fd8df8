"""Textbook formulas that the tests of several areas compare with."""

import math

import numpy as np
from scipy.stats import norm


def loading(speed, term):
    """The integral of exp(-speed t) over the term: a bond's loading on a mean-reverting rate."""
    return -np.expm1(-speed * term) / speed


def black(side, forward, strike, deviation):
    """The undiscounted price of a call (1) or a put (-1) on a lognormal forward."""
    d1 = math.log(forward / strike) / deviation + deviation / 2
    return side * (forward * norm.cdf(side * d1) - strike * norm.cdf(side * (d1 - deviation)))


def bachelier(side, forward, strike, deviation):
    """The same on a normal forward."""
    d = side * (forward - strike) / deviation
    return deviation * (d * norm.cdf(d) + norm.pdf(d))
