import numpy as np
import pytest
import quarvel as qv
from scipy import stats
from support import EMPTY_POINTER, fails_with

UNIFORM_GENERATORS = ["MersenneTwister", "Knuth", "Ranlux3", "Ranlux4", "Lecuyer"]
FAMILIES = [("pseudo", name) for name in UNIFORM_GENERATORS]
FAMILIES += [("Sobol", "joekuod6"), ("Halton", ""), ("Faure", "")]
PSEUDO_ONLY = ["boxmullernormal", "centrallimitnormal", "studentt"]
KINDS = [(*family, how) for family in FAMILIES for how in ["uniform", "invnormal", "possion"]]
KINDS += [("pseudo", name, how) for name in UNIFORM_GENERATORS for how in PSEUDO_ONLY]


def rsg(family="pseudo", sub="mersennetwister", transform="uniform", *,
        samples=50, dimension=5, seed=7, skip=0, matched=False):
    return qv.core_Rsg(samples, dimension, seed, skip, matched, family, sub, transform)


def draws(generator, count):
    return np.array([generator.nextSequence() for _ in range(count)])


def test_mersenne_twister_matches_numpy():
    words = np.random.RandomState(7).randint(2**32, size=(9, 401), dtype=np.uint32)
    uniforms = (words + 0.5) / 2**32
    assert np.array_equal(draws(rsg(dimension=401), 9), uniforms)
    for transform, expected in [
        ("invnormal", stats.norm.ppf(uniforms)),
        ("possion", stats.poisson.ppf(uniforms, 1)),
    ]:
        drawn = draws(rsg(transform=transform, dimension=401), 9)
        np.testing.assert_allclose(drawn, expected, rtol=2e-9)


def test_sobol_matches_scipy_without_the_origin():
    points = stats.qmc.Sobol(40, scramble=False).random(128)
    drawn = draws(rsg("sobol", "joekuod6", "invnormal", dimension=40), 127)
    np.testing.assert_allclose(drawn, stats.norm.ppf(points[1:]), rtol=2e-9)


def test_uniform_sobol_ignores_its_direction_integers():
    unit, jaeckel = (draws(rsg("sobol", sub, dimension=20), 30) for sub in ["unit", "jaeckel"])
    assert np.array_equal(unit, jaeckel)


def test_sobol_ends_after_its_last_point():
    generator = rsg("sobol", "unit", dimension=1, skip=2**32 - 2)
    assert generator.nextSequence() == (2.0**-32,)
    with fails_with("period exceeded"):
        generator.nextSequence()


def test_box_muller_takes_fresh_accepted_pairs_for_every_vector():
    pairs = 2 * draws(rsg(dimension=2), 100) - 1
    r = (pairs**2).sum(axis=1, keepdims=True)
    pairs, r = pairs[r[:, 0] < 1], r[r[:, 0] < 1]
    expected = (pairs * np.sqrt(-2 * np.log(r) / r))[:60].reshape(20, 6)[:, :5]
    np.testing.assert_allclose(draws(rsg(transform="boxmullernormal"), 20), expected, rtol=1e-14)


@pytest.mark.parametrize("sub", UNIFORM_GENERATORS)
@pytest.mark.parametrize(
    "transform, law", [("centrallimitnormal", stats.norm), ("studentt", stats.t(2))]
)
def test_draws_follow_their_distribution(sub, transform, law):
    sample = rsg("pseudo", sub, transform, dimension=10000).nextSequence()
    assert stats.kstest(sample, law.cdf).pvalue > 1e-3


@pytest.mark.parametrize("kind", KINDS, ids="-".join)
def test_a_generator_starts_and_restarts_after_its_skip(kind):
    expected = draws(rsg(*kind), 9)[3:]
    generator = rsg(*kind, skip=3)
    assert np.array_equal(draws(generator, 6), expected)
    generator.reset()
    assert np.array_equal(draws(generator, 6), expected)
    assert generator.type() == (kind[1] if kind[0] == "pseudo" else kind[0])
    settings = generator.sampleNum(), generator.dimension(), generator.seed(), generator.skip()
    assert settings == (50, 5, 7, 3)


@pytest.mark.parametrize(
    "kind", [kind for kind in KINDS if kind[2] in ("invnormal", "boxmullernormal")], ids="-".join
)
def test_moment_matching_subtracts_the_mean_of_the_first_draws(kind):
    plain = draws(rsg(*kind, skip=4), 60)
    matched = draws(rsg(*kind, skip=4, matched=True), 60)
    np.testing.assert_allclose(matched, plain - plain[:50].mean(axis=0), atol=1e-14)

    unseeded = rsg(*kind, seed=0, skip=4, matched=True)
    assert (unseeded.seed(), unseeded.isMomentMatching()) == (0, True)
    np.testing.assert_allclose(draws(unseeded, 50).mean(axis=0), 0, atol=1e-14)


def test_seed_zero_gives_a_new_stream_each_time():
    assert rsg(seed=0).nextSequence() != rsg(seed=0).nextSequence()


@pytest.mark.parametrize(
    "arguments, message",
    [
        (dict(samples=10, dimension=0), "sampleNum must be bigger than 10"),
        (dict(dimension=0, skip=-1), "dimension must be strict positive"),
        (dict(skip=-1, seed=-1), "skip must be positive"),
        (dict(seed=-1, sub="none"), "seed must be positive"),
        (dict(matched=True), "Moment Matching is not supported"),
        (dict(family="faure", transform="studentt", matched=True), "low-discrepancy not supported"),
        (dict(sub="lecuyer", seed=2**32), "seed must not exceed 4294967295 for lecuyer"),
        (dict(family="sobol", sub="kuo", skip=2**32), "skip must not exceed 4294967294 for sobol"),
        (
            dict(family="sobol", sub="kuo", dimension=10**9),
            "dimensionality 1000000000 exceeds the number of available primitive polynomials "
            "modulo two (21200)",
        ),
        (
            dict(family="sobol", sub=" kuo", transform="studentt"),
            "unknown sobol directionInteger type :  kuo\navailable - unit, jaeckel, sobollevitan, "
            "sobollevitanlemieux, joekuod5, joekuod6, joekuod7, kuo, kuo2, kuo3",
        ),
    ],
)
def test_bad_requests_are_refused(arguments, message):
    with fails_with(message):
        rsg(**arguments)


def test_latin_hypercube_puts_each_number_into_its_own_stratum():
    offsets = draws(rsg(dimension=8), 6)
    hypercube = qv.core_RsgLatinHs(rsg(dimension=8), 8, "uniform")
    scaled = 8 * draws(hypercube, 6)
    np.testing.assert_allclose(scaled % 1, offsets, atol=1e-14)
    assert (np.sort(scaled // 1) == np.arange(8)).all()
    assert len(np.unique(scaled // 1, axis=0)) > 1

    hypercube.reset()
    np.testing.assert_allclose(8 * draws(hypercube, 6) % 1, offsets, atol=1e-14)

    wider = qv.core_RsgLatinHs(rsg(dimension=8), 24, "InvNormal")
    scaled = 24 * stats.norm.cdf(draws(wider, 2))
    np.testing.assert_allclose(scaled % 1, offsets.reshape(2, 24), atol=1e-7)
    assert (wider.type(), wider.dimension(), wider.sampleNum()) == ("LatinHS", 24, 50)


def test_latin_hypercube_needs_a_multiple_of_its_base():
    no_multiple = "dimension is not valid with baseRsg's dimension - multiple by each other"
    for base, dimension, message in [
        (rsg(), 4, "LHS dimension must be larger than baseRsg dimension"),
        (rsg(), 7, no_multiple),
        (qv.core_RsgExternal(1, 0, [[]]), 0, no_multiple),
        (qv.IRsgWrapper(), 5, EMPTY_POINTER),
    ]:
        with fails_with(message):
            qv.core_RsgLatinHs(base, dimension, "uniform")
    with fails_with(
        "invalid null reference in method 'new_core_RsgLatinHs', argument 1 of type "
        "'boost::shared_ptr< QuantLib::IRsgWrapper > const &'",
        ValueError,
    ):
        qv.core_RsgLatinHs(None, 5, "uniform")


def test_external_rows_are_served_once_until_reset():
    generator = qv.core_RsgExternal(2, 2, [[1, 2], [3.5, -4]])
    assert draws(generator, 2).tolist() == [[1, 2], [3.5, -4]]
    with fails_with("not enough external array size - 2"):
        generator.nextSequence()
    generator.reset()
    assert (generator.type(), generator.nextSequence()) == ("External", (1, 2))


@pytest.mark.parametrize(
    "samples, dimension, rows, message",
    [
        (0, 1, [], "arr2d size must be positive"),
        (2, 2, [[1, 2], [3]], "arr2d[1] size must be greater than or equal to dimension(2)"),
        (1, -1, [[1]], "arr2d[0] size must be greater than or equal to dimension(-1)"),
        (2, 1, [[1]], "array size(1) must be same to sampleNum(2)"),
        (2, 1, [[1], [2, 3]], "array[1] size must be same to dimension(1)"),
    ],
)
def test_external_rows_must_fit(samples, dimension, rows, message):
    with fails_with(message):
        qv.core_RsgExternal(samples, dimension, rows)
