"""What calcs add to the reference run."""

import os
import tempfile
from functools import partial

import quarvel as qv
import reference as ref
from harness import race, times_as_long

RATE_CALCS = {
    "a discount factor": lambda rate: qv.core_DiscountFactorCalc("calc", rate),
    "a spot rate": lambda rate: qv.core_SpotRateCalc("calc", rate, 10.0, qv.Compounded),
    "a discount bond": lambda rate: qv.core_DiscountBondCalc("calc", rate, 10.0),
}


def chain(length, source):
    """Calcs of which each uses the one before it twice."""
    calcs = []
    for i in range(length):
        source = qv.core_BinaryFunctionWrapperCalc(f"c{i}", source, source, "max")
        calcs.append(source)
    return calcs


def figures():
    with tempfile.TemporaryDirectory() as directory:
        file = f"{directory}/scenarios.npz"

        def run(calcs_of, scenarios=ref.SCENARIOS):
            """The reference run with these calcs of its short rate."""
            return lambda: (ref.generate(file, scenarios, calcs_of=lambda m: calcs_of(m[0])),
                            os.remove(file))

        for what, calc in RATE_CALCS.items():
            times = race(run(lambda rate: [calc(rate)]), run(lambda rate: []))
            yield times_as_long(f"reference run with {what} against none", *times, 1.2)

        # Twice as long is linear; the rest of the allowance is for noise.
        none, half, full = race(*(run(partial(chain, n), 2_000) for n in (0, 15, 30)))
        yield times_as_long("what 30 calcs add against 15, each using the one before it twice",
                            full - none, half - none, 2.5)
