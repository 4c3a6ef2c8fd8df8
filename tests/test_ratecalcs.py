"""Calcs on short-rate models, against textbook bond prices computed from the same paths."""

import numpy as np
import pytest
import quarvel as qv
from closedforms import loading
from markets import TODAY, flat
from numpy.testing import assert_allclose
from scenarios import constant, generate, led_by, mersenne, supplied
from support import EMPTY_POINTER, fails_with

GRID = qv.core_TimeEqualGrid(TODAY, 3, 4)
T, DT = np.array(GRID.times()), np.array(GRID.dts())
DRAWS = np.random.default_rng(5).normal(size=(6, 2, len(DT)))
RATE, A, SIGMA, B, ETA, RHO = 0.03, 0.1, 0.01, 0.4, 0.007, -0.6
CALENDAR, ACT360 = qv.SouthKorea(), qv.Actual360()
P = qv.Period


def hull_white():
    return qv.core_HullWhite1FModel("r", flat(RATE), constant(A), constant(SIGMA))


def g2():
    return qv.core_GTwoExtModel("r", flat(RATE), A, SIGMA, B, ETA, RHO)


class HullWhitePaths:
    model, draws = staticmethod(hull_white), DRAWS[:, :1]

    def __init__(self, rates, matched=False):
        self.rates = rates

    def price(self, term):
        b = loading(A, term)
        convexity = SIGMA**2 * loading(2 * A, T) * b**2 / 2
        return np.exp(-RATE * term - b * (self.rates - RATE) - convexity)

    def shock(self, terms):
        return SIGMA * loading(A, terms) * DRAWS[:, 0]


class G2Paths:
    model, draws = staticmethod(g2), DRAWS

    def __init__(self, rates, matched):
        # Each step's second shock, given the first.
        covariance = RHO * loading(A + B, DT) / np.sqrt(loading(2 * A, DT) * loading(2 * B, DT))
        second = covariance * DRAWS[:, 0] + np.sqrt(1 - covariance**2) * DRAWS[:, 1]
        self.x, self.y = np.zeros((2, *rates.shape))
        for factor, speed, vol, z in (self.x, A, SIGMA, DRAWS[:, 0]), (self.y, B, ETA, second):
            for i, dt in enumerate(DT):
                deviation = vol * np.sqrt(loading(2 * speed, dt))
                factor[:, i + 1] = factor[:, i] * np.exp(-speed * dt) + deviation * z[:, i]
            factor -= matched * factor.mean(axis=0)

    def price(self, term):
        def integral(a, b, t):
            return (t - loading(a, t) - loading(b, t) + loading(a + b, t)) / (a * b)

        def variance(t):
            return (SIGMA**2 * integral(A, A, t) + ETA**2 * integral(B, B, t)
                    + 2 * RHO * SIGMA * ETA * integral(A, B, t))

        return np.exp(-RATE * term + (variance(term) - variance(T + term) + variance(T)) / 2
                      - loading(A, term) * self.x - loading(B, term) * self.y)

    def shock(self, terms):
        second = RHO * DRAWS[:, 0] + np.sqrt(1 - RHO**2) * DRAWS[:, 1]
        return SIGMA * loading(A, terms) * DRAWS[:, 0] + ETA * loading(B, terms) * second


def ibor():
    return qv.core_IborIndex("ibor", P("6M"), 2, qv.KRWCurrency(), CALENDAR, qv.ModifiedFollowing,
                             False, ACT360)


def swap_index(tenor, coupon):
    return qv.core_SwapIndex("swap", P(tenor), 2, qv.KRWCurrency(), CALENDAR, P(coupon),
                             qv.Following, ACT360, ibor())


def calcs_and_values(model, paths, rates):
    """Each calc, its output type and its rows."""
    price = paths.price
    qv.setEvaluationDate(TODAY)

    def forward(start, term):
        return np.log(price(start) / price(start + term)) / term

    def bond_return(terms):
        return led_by(0, (terms >= 0) * (rates[:, :-1] * DT - paths.shock(terms) * np.sqrt(DT)))

    def par_rate(months):
        times = [ACT360.yearFraction(TODAY, CALENDAR.advance(TODAY, P(f"{m}M"))) for m in months]
        annuity = sum(accrual * price(t) for accrual, t in zip(np.diff([0, *times]), times))
        return (1 - price(times[-1])) / annuity

    accruals = np.array([
        ACT360.yearFraction(day, CALENDAR.advance(day, P("6M"), qv.ModifiedFollowing))
        for day in GRID.dates()])
    libor = (1 / price(accruals) - 1) / accruals
    mixed = qv.SimpleThenCompounded
    table = [
        (qv.core_DiscountFactorCalc, (), np.exp(-led_by(0, np.cumsum(rates[:, :-1] * DT, axis=1)))),
        (qv.core_DiscountBondCalc, (P("18M"),), price(1.5)),
        (qv.core_DiscountBondCalc, (4,), price(4)),
        (qv.core_SpotRateCalc, (P("5Y"), qv.Continuous), forward(0, 5)),
        (qv.core_SpotRateCalc, (2.0, qv.Simple), (1 / price(2) - 1) / 2),
        (qv.core_SpotRateCalc, (0.5, qv.Compounded), price(0.5) ** -2 - 1),
        (qv.core_SpotRateCalc, (0.5, mixed), (1 / price(0.5) - 1) / 0.5),
        (qv.core_SpotRateCalc, (2.0, mixed), price(2) ** -0.5 - 1),
        (qv.core_ForwardRateCalc, (P("1Y"), P("3M"), qv.Continuous), forward(1, 0.25)),
        (qv.core_ForwardRateCalc, (2, 3, qv.Simple), (price(2) / price(5) - 1) / 3),
        (qv.core_ForwardRateCalc, (P("5Y"), P("0D"), qv.Continuous), forward(5, 1e-4)),
        (qv.core_DiscountBondReturnCalc, (P("5Y"), True), bond_return(np.array(5))),
        (qv.core_DiscountBondReturnCalc, (1.6, False), bond_return(1.6 - T[1:])),
        (qv.core_LiborCalc, (ibor(),), libor),
        (qv.core_LiborCalc, (ibor(), 0.07), led_by(0.07, libor[:, 1:])),
        (qv.core_SwapRateCalc, (swap_index("7M", "1M"),), par_rate(range(1, 8))),
        (qv.core_SwapRateCalc, (swap_index("7M", "3M"), 0.07),
         led_by(0.07, par_rate([3, 6])[:, 1:])),
    ]
    return [(kind(f"c{i}", model, *arguments), kind.__name__[5:-4].lower(), rows)
            for i, (kind, arguments, rows) in enumerate(table)]


@pytest.mark.parametrize("matched", [False, True])
@pytest.mark.parametrize("Paths", [HullWhitePaths, G2Paths])
def test_rows_follow_from_the_paths_and_draws_of_their_own_scenario(Paths, matched, tmp_path):
    def run(calcs):
        return generate(tmp_path / "rates.npz", [model], GRID, supplied(Paths.draws), calcs,
                        matched=matched)

    model = Paths.model()
    rates = run([])[:, 0]
    calcs, types, expected = zip(*calcs_and_values(model, Paths(rates, matched), rates))
    data = run(calcs)
    for i, calc in enumerate(calcs):
        assert_allclose(data[:, i + 1], expected[i], atol=1e-9, rtol=0, err_msg=calc.getName())
        assert (calc.outputType(), calc.sourceName(), calc.modelType()) == (
            types[i], "r", model.modelType())


@pytest.mark.parametrize("length", [2, len(T), len(T) + 3])
def test_a_given_path_needs_no_generation_and_the_analytic_path_is_one_such(length):
    model = hull_white()
    rates = np.array([model.analyticPath(GRID)])
    given = np.resize(rates, length).tolist()
    paths = HullWhitePaths(rates)
    paths.shock = lambda terms: 0
    for calc, _, (expected,) in calcs_and_values(model, paths, rates):
        assert_allclose(calc.calculatePath(given, GRID), expected[:length], atol=1e-9)
        assert_allclose(calc.analyticPath(GRID), expected, atol=1e-9)


def test_a_namesake_does_not_pass_for_the_source(tmp_path):
    models = [hull_white()]
    calc = qv.core_IdentityWrapperCalc("c", qv.core_DiscountFactorCalc("df", hull_white()))
    with fails_with("source_model(r) of calc(c) must be contained in models[r]"):
        generate(tmp_path / "rates.npz", models, GRID, mersenne(models, GRID, 11), [calc])


def position(coupon, maturity, curve=None, source=None):
    return qv.core_FixedRateCMBondPositionCalc(
        "bond", hull_white() if source is None else source, 100, 0.06, P(coupon), P(maturity),
        flat(0.04) if curve is None else curve)


@pytest.mark.parametrize("matched", [False, True])
@pytest.mark.parametrize("coupon, maturity, months", [
    (6, 120, range(6, 121, 6)), (1, 7, range(1, 8)), (3, 7, [3, 7]), (12, 12, [12])])
def test_a_bond_position_moves_with_its_source(coupon, maturity, months, matched, tmp_path):
    model = hull_white()
    bond = position(f"{coupon}M", f"{maturity}M", source=model)
    rates, values = generate(tmp_path / "bond.npz", [model], GRID, mersenne([model], GRID, 11),
                             [bond], matched=matched).swapaxes(0, 1)
    discounts = [np.exp(-(0.04 + rates - rates[:, :1]) * month / 12) for month in months]
    assert_allclose(values, 6 * coupon / 12 * sum(discounts) + 100 * discounts[-1], rtol=1e-12)
    assert (bond.outputType(), bond.sourceName()) == ("fixedratecmbond", "r")


def spot(compounding):
    return qv.core_SpotRateCalc("c", hull_white(), 1.0, compounding)


def swap_rate(tenor, coupon, model=hull_white):
    return qv.core_SwapRateCalc("c", model(), swap_index(tenor, coupon))


NO_COUPON = "couponPeriod must be positive and not longer than maturityPeriod"


@pytest.mark.parametrize("action, message", [
    (lambda: qv.core_DiscountFactorCalc("c", spot(0)), "interest rate model is required"),
    (lambda: qv.core_DiscountBondCalc("c", qv.ProcessValue(), 1),
     "interest rate model is required"),
    (lambda: spot(4).analyticPath(GRID), "unknown compounding convention (4)"),
    (lambda: spot(-1).calculatePath([0, 0], GRID), "unknown compounding convention (-1)"),
    (lambda: spot(0).calculatePath([0], GRID), "too small array size, 2 more required1"),
    (lambda: spot(0).calculatePath([[0, 0]] * 2, GRID), "1 array is required"),
    (lambda: swap_rate("6M", "1Y"), "couponPeriod is longer than maturityPeriod"),
    (lambda: swap_rate("1Y", "0M"), NO_COUPON),
    (lambda: swap_rate("-1Y", "-2Y"), NO_COUPON),
    (lambda: swap_rate("1Y", "6M", g2).calculatePath([0, 0], GRID),
     "not support from this model( swap_calc ) : G2EXT"),
    (lambda: position("0M", "1Y"), "compoundFactor is not positive : 0"),
    (lambda: position("1M", "-6M"), "maturity_t is not positive : -0.5"),
    (lambda: position("1Y", "6M"), "no cashflow exist : 0"),
    (lambda: position("1Y", "1Y", qv.YieldTermStructure()), EMPTY_POINTER),
])
def test_what_cannot_be_computed_is_refused(action, message):
    with fails_with(message):
        action()
