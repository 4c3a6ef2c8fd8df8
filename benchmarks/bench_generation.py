"""The reference run into a file: 10,000 scenarios, 14.4 million normals, 87 MB.

bench_results.py times reading a file of this size back.
"""

import os
import subprocess
import sys
import tempfile

import numpy as np
import reference as ref
from harness import Figure, peer, race, times_as_fast, times_as_long
from scipy.special import ndtr

TIMES, DTS = np.array(ref.GRID.times()), np.array(ref.GRID.dts())

# The same schemes in NumPy. Arrays are steps x scenarios, so that a step is one contiguous row.


def hull_white(z, out):
    a, sigma = ref.SPEED, ref.RATE_VOLATILITY
    np.multiply(z, sigma * np.sqrt(-np.expm1(-2 * a * DTS) / (2 * a))[:, None], out=out[1:])
    out[0] = 0
    for k, decay in enumerate(np.exp(-a * DTS)):
        out[k + 1] += decay * out[k]
    out += (ref.RATE + (sigma * np.expm1(-a * TIMES) / a) ** 2 / 2)[:, None]


def gbm(z, out):
    drift = np.log1p(ref.RATE) - np.log1p(ref.DIVIDEND) - ref.VOLATILITY**2 / 2
    np.multiply(z, ref.VOLATILITY * np.sqrt(DTS)[:, None], out=out[1:])
    out[0] = np.log(ref.SPOT)
    for k, dt in enumerate(DTS):
        out[k + 1] += out[k] + drift * dt
    np.exp(out, out=out)


def heston(price_shocks, variance_shocks, out):
    v0, kappa, theta, sigma, rho = ref.HESTON
    v = np.full(out.shape[1], v0)
    out[0] = np.log(ref.SPOT)
    for k, (dt, z) in enumerate(zip(DTS, variance_shocks)):
        e = np.exp(-kappa * dt)
        k2, k3 = dt / 2 * (kappa * rho / sigma - 0.5) + rho / sigma, dt / 2 * (1 - rho**2)
        big_a, spread = k2 + k3 / 2, sigma**2 * (1 - e) / kappa / 2
        m, h = v * e + theta * (1 - e), v * (spread * e) + spread * theta * (1 - e) / 2

        square = m * m
        ab2 = np.sqrt(np.abs(square - h))
        a = np.abs(m - ab2)
        after = (np.sqrt(ab2) + np.sqrt(a) * z) ** 2
        room = 1 - 2 * big_a * a
        k0 = np.log(room) / 2 - big_a * ab2 / room

        (low,) = np.nonzero(h >= 0.75 * square)
        if low.size:
            nonzero = 2 * square[low] / (2 * h[low] + square[low])
            beta = nonzero / m[low]
            after[low] = np.maximum(np.log(nonzero / ndtr(-z[low])), 0) / beta
            k0[low] = -np.log1p(nonzero * big_a / (beta - big_a))

        out[k + 1] = (out[k] + (ref.RATE - ref.DIVIDEND) * dt + k0 - k3 / 2 * v + k2 * after
                      + np.sqrt(k3 * (v + after)) * price_shocks[k])
        v = after
    np.exp(out, out=out)


def numpy_paths(z):
    """Scenarios x models x times, from factors x steps x scenarios."""
    first = np.tensordot(np.linalg.cholesky(ref.CORRELATION), z[:3], 1)
    paths = np.empty((3, len(TIMES), z.shape[2]))
    hull_white(first[0], paths[0])
    gbm(first[1], paths[1])
    heston(first[2], z[3], paths[2])
    return paths.transpose(2, 0, 1)


def numpy_run(file):
    z = np.random.default_rng(1).standard_normal((ref.FACTORS, len(DTS), ref.SCENARIOS))
    data = np.ascontiguousarray(numpy_paths(z))
    np.savez(file, data=data, average_data=data.mean(axis=0))


def check_that_numpy_does_the_same(file, scenarios=100):
    ref.generate(file, scenarios)
    rsg = ref.normals(scenarios)
    z = np.reshape([rsg.nextSequence() for _ in range(scenarios)], (scenarios, ref.FACTORS, -1))
    np.testing.assert_allclose(
        np.load(file)["data"], numpy_paths(z.transpose(1, 2, 0)), rtol=1e-8, atol=1e-10)


def memory_growth(file, *options):
    small, large = (
        float(subprocess.check_output([sys.executable, ref.__file__, file, str(n), *options]))
        for n in (10_000, 100_000))
    return Figure(" ".join(["peak memory at 100,000 scenarios against 10,000", *options]),
                  f"{large:.1f} MB against {small:.1f} MB", "within 10 MB", large - small <= 10)


def figures():
    with tempfile.TemporaryDirectory() as directory:
        file = f"{directory}/scenarios.npz"

        def into_a_new_file(run):
            return lambda: (run(file), os.remove(file))

        into_a_new_file(check_that_numpy_does_the_same)()
        ours, numpys = race(into_a_new_file(ref.generate), into_a_new_file(numpy_run))
        yield times_as_fast("reference run against NumPy", ours, numpys, 1.3)
        yield times_as_fast("reference run against QuantLib's MultiPathGenerator, with no file",
                            ours, peer("multipaths", ref.SCENARIOS), 12)
        yield times_as_long("reference run against QuantLib's draws, the CRC and the write alone",
                            ours, peer("floor", ref.SCENARIOS, file), 2)
        yield memory_growth(file)
        yield memory_growth(file, "matched")
