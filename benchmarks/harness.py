"""Timing and reporting. Every figure is a ratio to a fair peer, measured in the same run."""

import subprocess
import time
from dataclasses import dataclass
from pathlib import Path

import _quarvel

RUNS = 5
PEERS = Path(_quarvel.__file__).parent.parent / "benchmarks"


@dataclass
class Figure:
    what: str
    measured: str
    target: str
    met: bool


def race(*calls):
    """Each call's best time in seconds. They take turns, so that a busy moment slows them all."""
    best = [float("inf")] * len(calls)
    for _ in range(RUNS):
        for i, call in enumerate(calls):
            start = time.perf_counter()
            call()
            best[i] = min(best[i], time.perf_counter() - start)
    return best


def peer(name, *arguments):
    """The best time in seconds that a program of peers/ reports for itself."""
    return float(subprocess.check_output([PEERS / name, *map(str, arguments)]))


def times_as_fast(what, ours, theirs, at_least):
    measured = f"{theirs / ours:.2f} times as fast ({ours:.3g} s against {theirs:.3g} s)"
    return Figure(what, measured, f"at least {at_least}", theirs / ours >= at_least)


def times_as_long(what, ours, theirs, at_most):
    measured = f"{ours / theirs:.2f} times as long ({ours:.3g} s against {theirs:.3g} s)"
    return Figure(what, measured, f"at most {at_most}", ours / theirs <= at_most)
