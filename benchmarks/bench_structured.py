"""Pricing the example's 10-year quarterly callable range accrual on monthly scenarios."""

import sys
import tempfile
from pathlib import Path

import quarvel as qv
from harness import race, times_as_long

sys.path.append(str(Path(__file__).parent.parent / "examples"))
from structured import TODAY, generator, range_accrual


def figures():
    qv.setEvaluationDate(TODAY)
    with tempfile.TemporaryDirectory() as directory:
        small, large = f"{directory}/small.npz", f"{directory}/large.npz"
        generator(large, 40_000).generate()
        generating, pricing, pricing_large = race(
            generator(small, 10_000).generate,
            range_accrual(small).recalculate,
            range_accrual(large).recalculate,
        )
    yield times_as_long("callable range accrual on 10,000 scenarios, against generating them",
                        pricing, generating, 3)
    yield times_as_long("the same on 40,000 scenarios, against 10,000", pricing_large, pricing, 4.4)
