import math

import numpy as np
import pytest
import quarvel as qv
from closedforms import black
from markets import TODAY
from scipy import integrate
from support import EMPTY_POINTER, fails_with, watched

CALL, PUT = qv.Option.Call, qv.Option.Put
MATURITY, YEARS = TODAY + 730, 2.0
EXERCISE_DATES = [TODAY + 146 * n for n in (5, 4, 3, 2, 1)]
MARKET = dict(spot=100.0, strike=105.0, rf=0.05, div=0.02, vol=0.25)
RESULTS = ["npv", "delta", "gamma", "vega", "theta", "rho", "divrho"]


@pytest.fixture(autouse=True)
def today():
    qv.setEvaluationDate(TODAY)


def european(side=PUT, dates=MATURITY, **market):
    return qv.core_EuropeanOption(side, *{**MARKET, **market}.values(), dates)


def american(side=PUT, dates=MATURITY, **market):
    return qv.core_AmericanOption(side, *{**MARKET, **market}.values(), dates)


def bermudan(side=PUT, dates=EXERCISE_DATES, **market):
    return qv.core_BermudanOption(side, *{**MARKET, **market}.values(), dates)


def barrier(side=PUT, dates=MATURITY, kind=qv.Barrier.UpOut, level=130, rebate=0, **market):
    return qv.core_BarrierOption(side, kind, level, rebate, *{**MARKET, **market}.values(), dates)


VANILLAS = [european, american, bermudan]
KINDS = VANILLAS + [barrier]


def black_scholes(side, spot=100.0, strike=105.0, r=math.log(1.05), q=math.log(1.02), vol=0.25,
                  t=YEARS):
    return math.exp(-r * t) * black(side, spot * math.exp((r - q) * t), strike, vol * math.sqrt(t))


def binomial(side, exercisable, steps=2000):
    dt = YEARS / steps
    up = math.exp(0.25 * math.sqrt(dt))
    p = ((1.05 / 1.02) ** dt - 1 / up) / (up - 1 / up)
    payoff = lambda n: np.maximum(side * (100 * up ** np.arange(-n, n + 1, 2.0) - 105), 0)
    values = payoff(steps)
    for n in reversed(range(steps)):
        values = (p * values[1:] + (1 - p) * values[:-1]) / 1.05**dt
        if exercisable(n):
            values = np.maximum(values, payoff(n))
    return values[0]


def knock_out(side, level, spot=100.0):
    """The payoff over the density of the paths that never touch the level, by reflection."""
    drift, deviation = (math.log(1.05 / 1.02) - 0.25**2 / 2) * YEARS, 0.25 * math.sqrt(YEARS)
    b = math.log(level / spot)
    normal = lambda x: math.exp(-(((x - drift) / deviation) ** 2) / 2)
    density = lambda x: normal(x) - math.exp(2 * drift * b / deviation**2) * normal(x - 2 * b)
    value, _ = integrate.quad(
        lambda x: max(side * (spot * math.exp(x) - 105), 0) * density(x),
        *sorted([b, -5 * np.sign(b)]), points=[math.log(105 / spot)], epsabs=1e-12)
    return value / (deviation * math.sqrt(2 * math.pi) * 1.05**YEARS)


@pytest.mark.parametrize("side", [CALL, PUT])
def test_european_value_and_greeks_are_black_scholes(side):
    def slope(name, at, h=1e-5):
        down, up = (black_scholes(side, **{name: x}) for x in (at - h, at + h))
        return (up - down) / (2 * h)

    option, value = european(side), black_scholes(side)
    curvature = (black_scholes(side, 100.01) - 2 * value + black_scholes(side, 99.99)) / 1e-4
    assert option.NPV() == pytest.approx(value, rel=1e-12)
    assert [
        option.delta(), option.gamma(), option.vega(), option.rho(), option.dividendRho(),
        option.theta(), 365 * option.thetaPerDay(), option.strikeSensitivity()
    ] == pytest.approx([
        slope("spot", 100), curvature, slope("vol", 0.25), slope("r", math.log(1.05)),
        slope("q", math.log(1.02)), -slope("t", YEARS), -slope("t", YEARS), slope("strike", 105)
    ], rel=1e-6)


@pytest.mark.parametrize("side", [CALL, PUT])
def test_early_exercise_agrees_with_a_binomial_tree(side):
    assert american(side).NPV() == pytest.approx(binomial(side, lambda n: True), rel=2e-3)
    assert bermudan(side).NPV() == pytest.approx(binomial(side, lambda n: n % 400 == 0), rel=2e-3)


@pytest.mark.parametrize("side", [CALL, PUT])
@pytest.mark.parametrize(
    "out, into, level",
    [(qv.Barrier.UpOut, qv.Barrier.UpIn, 130), (qv.Barrier.DownOut, qv.Barrier.DownIn, 80)])
def test_barriers_match_their_closed_forms_and_in_out_parity(side, out, into, level):
    knocked_out = barrier(side, kind=out, level=level).NPV()
    assert knocked_out == pytest.approx(knock_out(side, level), rel=1e-9)
    assert knocked_out + barrier(side, kind=into, level=level).NPV() == pytest.approx(
        black_scholes(side))


@pytest.mark.parametrize(
    "side, kind, level",
    [(PUT, qv.Barrier.UpOut, 130), (PUT, qv.Barrier.UpOut, 100.005),
     (CALL, qv.Barrier.DownOut, 99.995)])
def test_barrier_delta_and_gamma_hold_next_to_the_barrier(side, kind, level):
    option = barrier(side, kind=kind, level=level)
    down, value, up = (knock_out(side, level, spot) for spot in (99.996, 100, 100.004))
    assert option.delta() == pytest.approx((up - down) / 0.008, rel=1e-6)
    assert option.gamma() == pytest.approx((up - 2 * value + down) / 0.004**2, rel=1e-2)


@pytest.mark.parametrize("kind", [american, bermudan, barrier])
def test_bumped_greeks_are_per_percentage_point_and_per_day(kind):
    option = kind()
    earlier = [date - 1 for date in EXERCISE_DATES] if kind is bermudan else MATURITY - 1
    assert option.thetaPerDay() == pytest.approx(kind(dates=earlier).NPV() - option.NPV())
    for greek, name in [(option.vega, "vol"), (option.rho, "rf"), (option.dividendRho, "div")]:
        bumped = kind(**{name: MARKET[name] + 1e-4})
        assert greek() == pytest.approx(100 * (bumped.NPV() - option.NPV()))
    with fails_with("theta not provided"):
        option.theta()


@pytest.mark.parametrize(
    "make, tomorrow",
    [
        (lambda: american(dates=TODAY + 1), 5),
        (lambda: bermudan(dates=[TODAY + 1]), 5),
        (lambda: bermudan(dates=[TODAY + 1, MATURITY], strike=200), 100),
        (lambda: barrier(dates=TODAY + 1), 5),
        (lambda: barrier(dates=TODAY + 1, kind=qv.Barrier.UpIn, rebate=3), 3),
    ],
)
def test_a_date_that_theta_brings_to_today_is_worth_its_payoff(make, tomorrow):
    option = make()
    assert option.NPV() + option.thetaPerDay() == pytest.approx(tomorrow)


@pytest.mark.parametrize("kind", KINDS)
@pytest.mark.parametrize("vol", [0.1, 0.25, 0.6])
def test_implied_volatility_inverts_the_options_own_price(kind, vol):
    option = kind(vol=0.2)
    value = option.NPV()
    assert option.impliedVolatility(kind(vol=vol).NPV()) == pytest.approx(vol, abs=1e-4)
    with pytest.raises(RuntimeError, match="bracket"):
        option.impliedVolatility(1000)
    assert option.NPV() == value


def test_implied_volatility_of_a_call_too_long_for_the_mesh_at_the_top_of_the_search():
    option = bermudan(CALL, [TODAY + 1825, TODAY + 3650])
    assert option.impliedVolatility(option.NPV()) == pytest.approx(0.25, abs=1e-4)


@pytest.mark.parametrize(
    "kind, contract",
    [
        (european, lambda: qv.core_EuropeanOption(PUT, 105, MATURITY)),
        (american, lambda: qv.core_AmericanOption(PUT, 105, MATURITY)),
        (bermudan, lambda: qv.core_BermudanOption(PUT, 105, EXERCISE_DATES)),
        (barrier, lambda: qv.core_BarrierOption(PUT, qv.Barrier.UpOut, 130, 0, 105, MATURITY)),
    ],
)
def test_an_option_from_contract_to_expiry_and_back(kind, contract):
    option = contract()
    with fails_with("null pricing engine"):
        option.delta()
    with fails_with("not support engine"):
        option.impliedVolatility(10)
    option._setPricingParams_GBMConst(100, 0.05, 0.02, 0.25)
    value = option.NPV()
    assert value == kind().NPV()

    qv.setEvaluationDate(MATURITY)
    assert (option.results("delta"), option.vega(), option.NPV()) == ((0,), 0, 0)
    with fails_with("option expired"):
        option.impliedVolatility(10)
    qv.setEvaluationDate(TODAY + 1)
    assert option.NPV() == value  # the market stays where it was anchored


def test_a_portfolio_follows_its_members():
    short, long = european(dates=TODAY + 30), barrier()
    book = qv.Portfolio([2, -3, 99], [short, qv.Portfolio([0.5], [long, long])])
    notices, _observer = watched(book)
    assert book.NPV() == pytest.approx(2 * short.NPV() - 3 * long.NPV())
    assert book.results("Theta") == pytest.approx(
        (2 * short.thetaPerDay() - 3 * long.thetaPerDay(),))
    with fails_with("error estimate not provided"):
        book.errorEstimate()

    long._setPricingParams_GBMConst(90, 0.05, 0.02, 0.25)
    assert notices
    qv.setEvaluationDate(TODAY + 30)
    assert book.NPV() == pytest.approx(-3 * long.NPV())
    book.freeze()
    frozen = book.NPV()
    long._setPricingParams_GBMConst(80, 0.05, 0.02, 0.25)
    assert book.NPV() == frozen
    qv.setEvaluationDate(MATURITY)
    assert (book.isExpired(), book.NPV()) == (True, 0)


@pytest.mark.parametrize("kind", VANILLAS)
@pytest.mark.parametrize("result", RESULTS)
def test_a_grid_point_is_the_option_built_on_that_market(kind, result):
    option = kind()
    grid = option.calculateMany(
        ["Spot", "rf", "div", "vol", "strike", "spot"], ["*", "+", "-", "=", "/", "+"],
        [[1, 0.5], [0, 0.01], [0, 0.01], [0.25, 0.4, 9], [1, 1.5, 0], [0, 30], []], result.upper())
    moved = kind(spot=80, rf=0.06, div=0.01, vol=0.4, strike=70)
    assert grid == pytest.approx(option.results(result) + moved.results(result), rel=1e-8)


@pytest.mark.parametrize("kind", VANILLAS)
def test_a_grid_moves_dates_on_a_private_market(kind):
    def value(today, last):
        qv.setEvaluationDate(TODAY + today)
        dates = [TODAY + last - 146 * n for n in range(5) if last - 146 * n > today]
        return kind(dates=dates if kind is bermudan else TODAY + last).NPV() if dates else 0

    option = kind()
    by_date = option.calculateMany2D(
        "evaldate", "+", [0, 145.6], "maturitydate", "-", [0, 600], "npv")
    by_time = option.calculateMany(["maturitytime", "evaldate"], "*+", [[0.5, -1], [10, 0]], "npv")
    assert option.calculateMany("maturitytime", "=", [-1], "payoff") == (5,)
    assert qv.evaluationDate() == TODAY
    assert np.array(by_date) == pytest.approx(
        np.array([[value(today, last) for last in (730, 130)] for today in (0, 146)]))
    assert by_time == pytest.approx((value(10, 375), 0))


def test_grids_of_a_portfolio_and_empty_grids():
    book = qv.Portfolio([2, -1], [european(CALL), american()])
    assert book.calculateMany2D("spot", "=", [90, 120], "strike", "+", [0, 5], "payoff") == (
        (-15, -20), (30, 20))
    assert book.calculateMany("spot", "+", [], "npv") == ()
    assert book.calculateMany2D("spot", "+", [], "vol", "+", [0], "npv") == ()
    assert book.calculateMany2D("spot", "+", [0, 1], "vol", "+", [], "npv") == ((), ())


@pytest.mark.parametrize(
    "arguments, message",
    [
        (("price", "+", [], "npv"), "unknown parameter_name : price\n available - "
         "spot, rf, div, vol, strike, maturitytime, maturitydate, evaldate"),
        (("spot", "^", [], "npv"), "unknown operand : ^\n available - +, -, *, /, ="),
        (("spot", "+", [], "vanna"), "unknown result_name : vanna\n available - "
         "npv, delta, gamma, vega, theta, rho, divrho, payoff"),
        (("spot", "/", [1, 0], "npv"), "division by zero in parameter spot"),
        (("spot", "+", [1], ""), "resultName is empty"),
        (("spot", "+", [[1]], "npv"), "parameterNames size(4) must be equal to operands size(1)"),
        ((["spot", "vol"], "++", [[1]], "npv"),
         "values size(1) is less than parameterNames size(2)"),
        ((["spot", "vol"], "++", [[1, 2], [1]], "npv"),
         "values[1] size(1) is less than values[0] size(2)"),
        (("spot", "=", [100, 0], "npv"), "negative or null underlying given"),
        (("evaldate", "=", [math.nan], "npv"), "Date's serial number (nan) outside allowed range"),
    ],
)
def test_a_bad_grid_is_refused(arguments, message):
    with fails_with(message):
        european().calculateMany(*arguments)


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: bermudan(dates=[]), "no exercise date given"),
        (lambda: barrier(strike=0).NPV(), "strike must be positive"),
        (lambda: barrier(vol=-0.2).NPV(), "volatility must be positive"),
        (lambda: barrier(level=99).NPV(), "barrier touched"),
        (lambda: barrier().calculateMany("spot", "+", [1], "npv"), "not support instrument"),
        (lambda: european().results("payoff"),
         "unknown resultType :payoff\n available - npv, delta, gamma, vega, theta, rho, divrho"),
        (lambda: qv.Instrument().results("npv"), "instrument type is required"),
        (lambda: qv.Instrument().calculateMany("spot", "+", [1], ""),
         "instrument type is required"),
        (lambda: qv.Portfolio([], []), "multiples is empty"),
        (lambda: qv.Portfolio([1, 2], 3 * [european()]),
         "not enough multiples (instruments - 3, multiples - 2)"),
        (lambda: qv.Portfolio([1], [european(), qv.Instrument()]).NPV(), EMPTY_POINTER),
        (lambda: qv.Portfolio([1], [qv.Instrument()]).results("npv"), "not support results : npv"),
    ],
)
def test_failures(call, message):
    with fails_with(message):
        call()
