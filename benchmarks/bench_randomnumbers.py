"""The normal numbers of 10,000 scenarios of four factors, monthly for 30 years."""

import numpy as np
import quarvel as qv
from harness import peer, race, times_as_fast

DRAWS, DIMENSION = 10_000, 1440


def ours():
    # Building a moment-matched generator makes and sums every draw, without leaving C++.
    qv.core_Rsg(DRAWS, DIMENSION, 1, 0, True, "pseudo", "mersennetwister", "invnormal")


def numpys():
    generator, buffer = np.random.default_rng(1), np.empty((100, DIMENSION))
    for _ in range(DRAWS // len(buffer)):
        generator.standard_normal(out=buffer)


def figures():
    our_time, numpy_time = race(ours, numpys)
    library_time = peer("normals", DRAWS, DIMENSION)
    yield times_as_fast("14.4 million normals against QuantLib", our_time, library_time, 1.25)
    yield times_as_fast("14.4 million normals against NumPy", our_time, numpy_time, 2)
