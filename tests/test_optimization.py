import math
import sys

import pytest
import quarvel as qv
from scipy import optimize
from support import fails_with

CALL_FAILED = "failed to call Python function"
SOLVERS = [qv.Brent, qv.Bisection, qv.FalsePosition, qv.Ridder, qv.Secant, qv.Newton, qv.NewtonSafe]


class Equation:
    def __call__(self, x):
        return math.exp(x) - 3 * math.cos(x)

    def derivative(self, x):
        return math.exp(x) + 3 * math.sin(x)


@pytest.mark.parametrize("solver", SOLVERS)
def test_roots_agree_with_scipy(solver):
    root = pytest.approx(optimize.brentq(Equation(), 0, 2), abs=1e-10)
    assert solver().solve(Equation(), 1e-12, 1, 0.1) == root
    assert solver().solve(Equation(), 1e-12, 1, 0, 2) == root


def test_a_solver_keeps_to_its_bounds_and_budget():
    solver = qv.Brent()
    solver.setLowerBound(0)
    solver.setUpperBound(50)
    with fails_with("xMin_ (-1) < enforced low bound (0)"):
        solver.solve(Equation(), 1e-9, 1, -1, 2)
    with fails_with("xMax_ (60) > enforced hi bound (50)"):
        solver.solve(Equation(), 1e-9, 1, 0, 60)
    solver.setMaxEvaluations(3)
    with pytest.raises(RuntimeError, match="unable to bracket root in 3 function evaluations"):
        solver.solve(Equation(), 1e-9, 10, 0.01)


def test_a_function_may_use_its_own_solver():
    solver = qv.Brent()

    def cube_root(x):
        return solver.solve(lambda y: y**3 - x, 1e-13, 1, 0.5)

    assert solver.solve(lambda x: cube_root(x) - 2, 1e-10, 5, 1, 20) == pytest.approx(8)


def test_a_failing_function_fails_the_solve():
    for function in [None, lambda x: 1 / 0, lambda x: "text"]:
        with fails_with(CALL_FAILED):
            qv.Brent().solve(function, 1e-9, 1, 0.1)
    wordy = Equation()
    wordy.derivative = lambda x: "text"
    for function in [wordy, lambda x: x * x - 2]:
        with fails_with("failed to call derivative() on Python object"):
            qv.Newton().solve(function, 1e-9, 1, 0.1)


def cost(x, y):
    return (x - 1) ** 2 + 2 * (y - 2) ** 2 + math.cosh(x - y) / 4


def minimise(method, function=cost, constraint=None, start=(0.5, 0.5)):
    criteria = qv.EndCriteria(2000, 300, 1e-10, 1e-12, 1e-10)
    constraint = constraint or qv.BoundaryConstraint(-5, 5)
    return list(qv.Optimizer().solve(function, constraint, method, criteria, qv.Array(start)))


def annealing(kind, sampler, *more, temperature=1.0):
    schedule = qv.TemperatureExponential(temperature, 2, 0.98)
    return kind(sampler, qv.ProbabilityBoltzmannDownhill(2), schedule, *more)


def mirror(lower, upper, **settings):
    sampler = qv.SamplerMirrorGaussian(lower, upper, 1)
    return annealing(qv.MirrorGaussianSimulatedAnnealing, sampler, **settings)


LINE_SEARCHES = [qv.ConjugateGradient, qv.SteepestDescent, qv.BFGS]
METHODS = LINE_SEARCHES + [
    lambda: qv.Simplex(0.1),
    qv.DifferentialEvolution,
    lambda: annealing(qv.GaussianSimulatedAnnealing, qv.SamplerGaussian(1)),
    lambda: mirror([0, 0], [3, 3]),
    lambda: annealing(
        qv.LogNormalSimulatedAnnealing, qv.SamplerLogNormal(1), qv.ReannealingTrivial(),
        5, 0.01, 20, qv.LogNormalSimulatedAnnealing.ResetToBestPoint, 30,
    ),
]


@pytest.mark.parametrize("method", METHODS)
def test_minima_agree_with_scipy(method):
    expected = optimize.minimize(lambda p: cost(*p), [0.5, 0.5], tol=1e-12).x
    assert minimise(method()) == pytest.approx(expected, abs=1e-3)


@pytest.mark.parametrize("method", METHODS)
@pytest.mark.parametrize("failure", [lambda: 1 / 0, lambda: "text"])
def test_the_first_failure_of_the_cost_ends_its_calls_and_the_solve(method, failure):
    calls = []

    def fails_once(x, y):
        calls.append(x)
        return failure() if len(calls) == 4 else cost(x, y)

    references = sys.getrefcount(fails_once)
    with fails_with(CALL_FAILED):
        minimise(method(), fails_once)
    assert (len(calls), sys.getrefcount(fails_once)) == (4, references)


def test_constraints_bind():
    box = qv.NonhomogeneousBoundaryConstraint([-9, -9], (9, 1.5))
    both = qv.CompositeConstraint(qv.PositiveConstraint(), box)
    del box

    def bowl(x, y):
        return (x + 1) ** 2 + (y - 2) ** 2

    assert minimise(qv.Simplex(0.1), bowl, qv.NoConstraint()) == pytest.approx([-1, 2], abs=1e-6)
    assert minimise(qv.Simplex(0.1), bowl, both) == pytest.approx([0, 1.5], abs=0.3)
    with pytest.raises(RuntimeError, match="not in the feasible region"):
        minimise(qv.Simplex(0.1), bowl, both, start=(1, 2))
    with fails_with(
        "in method 'new_NonhomogeneousBoundaryConstraint', argument 2 of type 'Array const &'",
        TypeError,
    ):
        qv.NonhomogeneousBoundaryConstraint([0, 1], [1, "2"])


@pytest.mark.parametrize("kind", LINE_SEARCHES + [lambda: qv.Simplex(0.1)])
def test_a_method_serves_one_problem_after_another(kind):
    def bowl(*point):
        return sum((x - 1) ** 2 * (1 + i) for i, x in enumerate(point))

    method = kind()
    for size in [2, 4, 0, 2]:
        assert minimise(method, bowl, start=[0] * size) == pytest.approx([1] * size, abs=1e-4)
    minimise(method, lambda x, y: math.nan if x > 0.6 else bowl(x, y), qv.NoConstraint())
    assert minimise(method, bowl) == pytest.approx([1, 1], abs=1e-4)


def test_a_cost_function_cannot_use_its_own_method():
    method = qv.Simplex(0.1)

    def nested(x, y):
        with fails_with("optimization method is already running"):
            minimise(method, abs, start=[1])
        return cost(x, y)

    assert minimise(method, nested) == minimise(method)


def test_levenberg_marquardt_needs_residuals():
    with fails_with("Not implemented"):
        minimise(qv.LevenbergMarquardt())


@pytest.mark.parametrize(
    "lower, upper, start, message",
    [
        ([0], [1], [0.5, 0.5], "sampler bounds size must be equal to parameter size"),
        ([0, 0], [1], [0.5, 0.5], "sampler bounds size must be equal to parameter size"),
        ([0, 1], [1, 1], [0.5, 1], "sampler lower bound must be less than upper bound"),
        ([], [], [], "initial values are empty"),
    ],
)
def test_annealing_checks_its_problem(lower, upper, start, message):
    method = mirror(lower, upper)
    with fails_with(message):
        minimise(method, start=start)


def test_the_mirror_keeps_even_huge_steps_between_its_bounds():
    for temperature in [1, 1e60]:
        seen = []
        method = mirror([0, 0], [1, 0.75], temperature=temperature)
        minimise(method, lambda x, y: seen.append((x, y)) or cost(x, y))
        assert all(0 <= x <= 1 and 0 <= y <= 0.75 for x, y in seen)


def test_an_omitted_seed_is_drawn_and_zero_is_a_seed():
    def run(*seed):
        return minimise(annealing(qv.GaussianSimulatedAnnealing, qv.SamplerGaussian(*seed)))

    assert run(0) == run(0)
    assert run() != run()
