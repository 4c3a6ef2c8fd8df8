"""Reading a result file of the reference run's size."""

import sys
import tempfile
from pathlib import Path

import numpy as np
import quarvel as qv
from harness import race, times_as_fast

sys.path.append(str(Path(__file__).parent.parent / "tests"))
from resultfiles import members_of


def time_slice(what, scenarios, points_a_year):
    grid = qv.core_TimeEqualGrid(qv.Date(2021, 1, 1), 30, points_a_year)
    data = np.random.default_rng(1).normal(size=(scenarios, 3, len(grid)))
    with tempfile.TemporaryDirectory() as directory:
        name = f"{directory}/result.npz"
        np.savez(name, **members_of(data, grid))
        ours, theirs = race(
            lambda: qv.core_ScenarioResult(name)._multiPathAllTPos(120),
            lambda: np.load(name)["data"][:, :, 120],
        )
    return times_as_fast(f"time slice of {what}, against numpy.load", ours, theirs, 1)


def figures():
    yield time_slice("10,000 monthly scenarios", 10_000, 12)
    yield time_slice("500 daily scenarios", 500, 365)
