import math

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from closedforms import loading
from markets import TODAY, flat, forward, rising_curve
from numpy.testing import assert_allclose
from scenarios import constant, generate, mersenne, supplied
from scipy import integrate, stats
from support import EMPTY_POINTER, fails_with

GRID = qv.core_TimeEqualGrid(TODAY, 10, 12)
UNEVEN = qv.core_TimeArrayGrid(TODAY, [0.01, 0.1, 0.5, 1, 1.2, 2, 3, 5, 5.1, 7, 10, 11])


def hull_white(a=0.1, sigma=0.01):
    return qv.core_HullWhite1FModel("hw", rising_curve(), constant(a), constant(sigma))


def black_karasinski(a=0.1, sigma=0.2):
    return qv.core_BK1FModel("bk", rising_curve(), constant(a), constant(sigma))


def g2(a=0.5, sigma=0.01, b=0.05, eta=0.008, rho=-0.6):
    return qv.core_GTwoExtModel("g2", rising_curve(), a, sigma, b, eta, rho)


def vasicek(r0=0.02, a=0.2, level=0.04, sigma=0.01):
    return qv.core_Vasicek1FModel("vasicek", r0, a, level, sigma)


def cir(r0=0.02, k=0.3, level=0.04, sigma=0.15):
    return qv.core_CIR1FModel("cir", r0, k, level, sigma)


def gbm():
    return qv.core_GBMConstModel("gbm", 100, 0.03, 0.01, 0.2)


def heston(v0=0.04, kappa=1.2, theta=0.05, sigma=0.6, rho=-0.7):
    return qv.core_HestonModel(
        "heston", 100, flat(0.03), flat(0.01), v0, kappa, theta, sigma, rho)


def forwards(curve, times):
    return np.array([forward(curve, t) for t in times])


@pytest.fixture
def simulate(tmp_path):
    """A model's paths from the Mersenne twister."""
    return lambda model, grid=GRID, scenarios=20_000: generate(
        tmp_path / "s.npz", [model], grid, mersenne([model], grid, scenarios))[:, 0]


@pytest.fixture
def drive(tmp_path):
    """A model's paths on the uneven grid, and the normal numbers (factor, step) behind them."""
    def run(model):
        z = np.random.default_rng(1).standard_normal((200, model.factors(), len(UNEVEN) - 1))
        paths = generate(tmp_path / "s.npz", [model], UNEVEN, supplied(z))[:, 0]
        return paths, z.transpose(1, 2, 0)
    return run


def assert_mean(samples, expected, bias=0.0):
    """Within four standard errors, and the bias of the time steps."""
    error = samples.std(axis=0) / math.sqrt(len(samples))
    assert np.all(np.abs(samples.mean(axis=0) - expected) <= 4 * error + bias + 1e-10)


# The law of the paths


@pytest.mark.parametrize("build", [hull_white, black_karasinski, g2, vasicek, cir])
def test_discounted_paths_reprice_the_curve(build, simulate):
    model, times = build(), np.array(GRID.times())
    curve = model.fittingCurve() if build in (vasicek, cir) else rising_curve()
    discounts = np.exp(-integrate.cumulative_trapezoid(simulate(model), times))
    assert_mean(discounts, [curve.discount(t) for t in times[1:]], bias=4e-4)


@pytest.mark.parametrize("build", [hull_white, black_karasinski, g2, vasicek, cir, gbm, heston])
def test_the_analytic_path_is_the_mean(build, simulate):
    model = build()
    bias = 1e-4 if build is cir else 0.0
    expected = list(model.analyticPath(GRID))
    assert_mean(simulate(model), expected, bias)
    assert list(model.analyticPath(qv.core_TimeArrayGrid(TODAY, [0] * 11))) == expected[:1]


@pytest.mark.parametrize("build, transform, variance", [
    (hull_white, np.asarray, 0.01**2 * loading(0.2, 10)),
    (vasicek, np.asarray, 0.01**2 * loading(0.4, 10)),
    (black_karasinski, np.log, 0.2**2 * loading(0.2, 10)),
    (gbm, np.log, 0.2**2 * 10),
    (g2, np.asarray, 0.01**2 * loading(1.0, 10) + 0.008**2 * loading(0.1, 10)
     - 2 * 0.6 * 0.01 * 0.008 * loading(0.55, 10)),
    (cir, np.asarray, 0.15**2 * loading(0.3, 10)
     * (0.02 * math.exp(-3) + 0.04 * -math.expm1(-3) / 2)),
])
def test_variances_match_their_closed_forms(build, transform, variance, simulate):
    ends = transform(simulate(build())[:, -1])
    assert_mean((ends - ends.mean()) ** 2, variance, bias=0.02 * variance * (build is cir))


def test_correlations_reach_the_first_factor_of_each_model(tmp_path):
    models, grid = [heston(sigma=0.01, v0=0.05), hull_white(), gbm()], qv.core_TimeGrid(TODAY, 1)
    corr = [[1, 0.5, 0.4], [9, 1, -0.3], [9, 9, 1]]  # the lower triangle is not read
    ends = generate(
        tmp_path / "s.npz", models, grid, mersenne(models, grid, 50_000), corr=corr)[:, :, 1]
    found = np.corrcoef([np.log(ends[:, 0]), ends[:, 1], np.log(ends[:, 2])])
    residual = math.sqrt(1 - 0.7**2)
    assert found[np.triu_indices(3, 1)] == pytest.approx(
        [0.5 * residual, 0.4 * residual, -0.3], abs=0.02)


def heston_call(strike, t, v0=0.04, kappa=1.2, theta=0.05, sigma=0.6, rho=-0.7):
    """Lewis's integral over the characteristic function, undiscounted."""
    forward = 100 * math.exp(0.02 * t)

    def integrand(u):
        w = u - 0.5j
        b = kappa - 1j * rho * sigma * w
        d = np.sqrt(b * b + sigma**2 * (w * w + 1j * w))
        g, e = (b - d) / (b + d), np.exp(-d * t)
        exponent = (kappa * theta * ((b - d) * t - 2 * np.log((1 - g * e) / (1 - g)))
                    + v0 * (b - d) * (1 - e) / (1 - g * e)) / sigma**2
        return np.exp(1j * u * math.log(forward / strike) + exponent).real / (u * u + 0.25)

    return forward - math.sqrt(forward * strike) / math.pi * integrate.quad(integrand, 0, 200)[0]


def test_heston_paths_reproduce_the_analytic_call_price(simulate):
    grid = qv.core_TimeEqualGrid(TODAY, 2, 12)
    ends = simulate(heston(), grid, 100_000)[:, -1]
    for strike in (70, 100, 130):
        assert_mean(np.maximum(ends - strike, 0), heston_call(strike, grid[-1]))


# The schemes, path by path

TIMES, DTS = np.array(UNEVEN.times()), np.array(UNEVEN.dts())


def test_hull_white_steps_with_the_parameters_of_each_start(drive):
    a = qv.core_DeterministicParameter([1.0, 20.0], [0.0, 0.2])
    sigma = qv.core_DeterministicParameter([4.0, 20.0], [0.01, 0.006])
    paths, (z,) = drive(qv.core_HullWhite1FModel("hw", rising_curve(), a, sigma))

    a, sigma = np.where(TIMES <= 1, 1e-300, 0.2), np.where(TIMES <= 4, 0.01, 0.006)
    shift = forwards(rising_curve(), TIMES) + (sigma * loading(a, TIMES)) ** 2 / 2
    x = 0.0
    for k, dt in enumerate(DTS):
        x = x * np.exp(-a[k] * dt) + sigma[k] * np.sqrt(loading(2 * a[k], dt)) * z[k]
        assert_allclose(paths[:, k + 1], x + shift[k + 1], atol=1e-14)


def test_cir_goes_on_from_a_negative_rate(drive):
    paths, (z,) = drive(cir())
    assert paths.min() < 0
    r = 0.02
    for k, dt in enumerate(DTS):
        r = r + 0.3 * (0.04 - r) * dt + 0.15 * np.sqrt(np.maximum(r, 0) * dt) * z[k]
        assert_allclose(paths[:, k + 1], r, atol=1e-13)


@pytest.mark.parametrize("rho", [-1, 1])
def test_g2_with_perfect_correlation_has_one_factor(rho, drive):
    paths, (z, _) = drive(g2(0.1, 0.01, 0.1, 0.004, rho))
    alike = hull_white(0.1, 0.01 + rho * 0.004)
    x = np.zeros(len(paths))
    for k, dt in enumerate(DTS):
        x = x * math.exp(-0.1 * dt) + (0.01 + rho * 0.004) * loading(0.2, dt) ** 0.5 * z[k]
    assert_allclose(paths[:, -1], x + alike.analyticPath(UNEVEN)[-1], atol=1e-8)


def volatility_curve():
    return qv.core_BlackVarianceCurve(
        TODAY, [TODAY + 365, TODAY + 3650], [0.3, 0.2], qv.Interpolator1D.Linear,
        qv.Actual365Fixed())


def volatility_surface():
    return qv.core_BlackVarianceSurface(
        TODAY, [qv.Period("1Y"), qv.Period("10Y")], [1, 100, 5000],
        [[0.4, 0.3], [0.2, 0.2], [0.1, 0.15]], qv.NullCalendar(), qv.Actual365Fixed(), qv.Following)


@pytest.mark.parametrize("volatility", [volatility_curve, volatility_surface])
def test_gbm_steps_with_the_black_volatility_of_each_start(volatility, drive):
    vols = volatility()
    paths, (z,) = drive(qv.core_GBMModel("gbm", 100, rising_curve(), flat(0.01), vols))
    drifts = forwards(rising_curve(), TIMES) - forwards(flat(0.01), TIMES)
    for k, dt in enumerate(DTS):
        sigma = np.array([vols.blackVol(TIMES[k], price, True) for price in paths[:, k]])
        growth = np.exp((drifts[k + 1] - sigma**2 / 2) * dt + sigma * math.sqrt(dt) * z[k])
        assert_allclose(paths[:, k + 1], paths[:, k] * growth, rtol=1e-12)


@pytest.mark.parametrize("v0, kappa, theta, sigma, rho", [
    (0.04, 1.2, 0.05, 0.6, -0.7), (0.0, 0.5, 0.04, 1.0, -1.0), (0.09, 2.0, 0.04, 1e-3, 0.3)])
def test_heston_steps_by_andersens_scheme(v0, kappa, theta, sigma, rho, drive):
    paths, (z1, z2) = drive(heston(v0, kappa, theta, sigma, rho))
    drifts = forwards(flat(0.03), TIMES) - forwards(flat(0.01), TIMES)
    v, price = np.full(len(paths), v0), 100.0
    for k, dt in enumerate(DTS):
        e = math.exp(-kappa * dt)
        m = theta + (v - theta) * e
        psi = sigma**2 * (1 - e) / kappa * (v * e + theta * (1 - e) / 2) / m**2
        k1, k2 = (dt / 2 * (kappa * rho / sigma - 0.5) + sign * rho / sigma for sign in (-1, 1))
        k3 = dt / 2 * (1 - rho**2)
        big_a, p, u = k2 + k3 / 2, (psi - 1) / (psi + 1), stats.norm.cdf(z2[k])
        with np.errstate(invalid="ignore"):
            b2 = 2 / psi - 1 + np.sqrt(2 / psi * (2 / psi - 1))
            a, beta = m / (1 + b2), (1 - p) / m
            quadratic = (a * (np.sqrt(b2) + z2[k]) ** 2,
                         -big_a * b2 * a / (1 - 2 * big_a * a) + np.log(1 - 2 * big_a * a) / 2)
            exponential = (np.where(u <= p, 0, np.log((1 - p) / (1 - u)) / beta),
                           -np.log(p + beta * (1 - p) / (beta - big_a)))
        after, k0 = np.where(psi < 1.5, quadratic, exponential)
        price = price * np.exp(drifts[k + 1] * dt + k0 - (k1 + k3 / 2) * v + k1 * v + k2 * after
                               + np.sqrt(k3 * (v + after)) * z1[k])
        v = after
        assert_allclose(paths[:, k + 1], price, rtol=1e-10)


def test_heston_refuses_a_step_whose_mean_does_not_exist(drive):
    with fails_with("illegal value"):
        drive(heston(0.04, 3.0, 0.5, 5.0, 0.9))


# Closed forms


def test_hull_white_prices_todays_curve_from_todays_rate():
    model, curve = hull_white(), rising_curve()
    (r0,) = forwards(curve, [0.0])
    assert model.model_discount(80.0) == pytest.approx(curve.discount(80.0, True))
    assert model.model_discountBond(0, 7, r0) == pytest.approx(curve.discount(7.0), rel=1e-13)
    assert model.model_forward(0, 2, 3, r0) == pytest.approx(
        curve.forwardRate(2.0, 5.0, qv.Continuous).rate())
    assert model.model_spot(5, 1, 0.03) == pytest.approx(
        -math.log(model.model_discountBond(5, 6, 0.03)))


def riccati_bond(drift_speed, level, variance_slope, variance_floor, term, rate):
    """The bond price of dr = speed (level - r) dt + sqrt(slope r + floor) dW."""
    def slopes(_, state):
        b = state[1]
        return (-drift_speed * level * b + variance_floor * b * b / 2,
                1 - drift_speed * b - variance_slope * b * b / 2)
    log_a, b = integrate.solve_ivp(slopes, (0, term), (0, 0), rtol=1e-12, atol=1e-14).y[:, -1]
    return math.exp(log_a - b * rate)


@pytest.mark.parametrize("a", [1e-12, 1e-7, 3e-5, 4e-5, 0.2])
def test_vasicek_bonds_are_accurate_at_any_speed(a):
    assert vasicek(a=a).model_discountBond(1, 31, 0.03) == pytest.approx(
        riccati_bond(a, 0.04, 0, 0.01**2, 30, 0.03), rel=2e-9)


@pytest.mark.parametrize("k, sigma", [(0.3, 0.15), (0.3, 1e-7), (9.0, 0.5)])
def test_cir_bonds_are_accurate_at_any_speed_and_volatility(k, sigma):
    assert cir(k=k, sigma=sigma).model_discountBond(0, 100, 0.03) == pytest.approx(
        riccati_bond(k, 0.04, sigma**2, 0, 100, 0.03), rel=1e-9)


@pytest.mark.parametrize("build", [vasicek, cir])
def test_the_models_own_curve_passes_through_its_quarterly_bond_prices(build):
    qv.setEvaluationDate(TODAY)
    model = build()
    curve = model.fittingCurve()
    assert (curve.referenceDate(), curve.maxDate()) == (TODAY, TODAY + qv.Period("100Y"))
    for t in (0.25, 7.75, 100.0):
        assert curve.discount(t) == pytest.approx(model.model_discountBond(0, t, 0.02), rel=1e-13)


# Arguments


@pytest.mark.parametrize("build, model_type, factors, answers", [
    (gbm, "GBMCONST", 1, dict(x0=100, rf=0.03, div=0.01, vol=0.2)),
    (heston, "Heston", 2,
     dict(x0=100, v0=0.04, volRevertingSpeed=1.2, longTermVol=0.05, volOfVol=0.6, rho=-0.7)),
    (hull_white, "HullWhite1F", 1, dict(alphaPara=(0.1,), sigmaPara=(0.01,))),
    (black_karasinski, "BK1F", 1, dict(alphaPara=(0.1,), sigmaPara=(0.2,))),
    (vasicek, "Vasicek1F", 1, dict(r0=0.02, alpha=0.2, longterm=0.04, sigma=0.01)),
    (cir, "CIR1F", 1, dict(r0=0.02, alpha=0.3, longterm=0.04, sigma=0.15)),
    (g2, "G2EXT", 2, dict(alpha1=0.5, sigma1=0.01, alpha2=0.05, sigma2=0.008, corr=-0.6)),
])
def test_models_describe_themselves(build, model_type, factors, answers):
    model = build()
    model.setName(" Renamed ")
    assert model.getName() == " Renamed "
    assert (model.modelType(), model.factors()) == (model_type, factors)
    assert (model.outputType(), model.sourceName(), model.sourceNum()) == ("", "", 0)
    for method, answer in answers.items():
        assert getattr(model, method)() == pytest.approx(answer)


def test_hull_white_anchors_its_own_copy_of_a_parameter():
    sigma = qv.core_DeterministicParameter(["1Y", "9Y"], [0.1, 0.4])
    grid = qv.core_TimeArrayGrid(TODAY, [1.01, *range(2, 12)])

    def model_on(day_counter):
        return qv.core_HullWhite1FModel("hw", flat(day_counter=day_counter), constant(0), sigma)

    # The first piece ends at 365 / 360 for one model, and at 1 for the other.
    models = model_on(qv.Actual360()), model_on(qv.Actual365Fixed())
    assert [model.analyticPath(grid)[1] for model in models] == pytest.approx(
        [0.03 + (volatility * 1.01) ** 2 / 2 for volatility in (0.1, 0.4)])


def black_karasinski_path(rate, sigmas):
    sigma = qv.core_DeterministicParameter([1.0, 2.0], sigmas)
    return qv.core_BK1FModel("bk", flat(rate), constant(0.1), sigma).analyticPath(GRID)


@pytest.mark.parametrize("sigma", [1e-7, 1e-12, 1e-100])
def test_black_karasinski_fits_however_far_sigma_falls(sigma):
    assert list(black_karasinski_path(0.03, [0.2, sigma])) == pytest.approx(
        list(black_karasinski_path(0.03, [0.2, 1e-3])), rel=1e-4)


@pytest.mark.parametrize("call, message", [
    (lambda: hull_white(a=-0.1), "negative a given"),
    (lambda: black_karasinski(sigma=-0.1), "negative sigma given"),
    (lambda: black_karasinski_path(0.03, [0.2, 0]), "sigma must be positive for BK1F"),
    (lambda: black_karasinski_path(-0.01, [0.2, 0.2]),
     "initial forward rate must be positive for BK1F"),
    (lambda: vasicek(r0=0), "R0 - 0 : invalid value , PositiveConstraint"),
    (lambda: vasicek(level=-1, sigma=-2), "Sigma - -2 : invalid value , PositiveConstraint"),
    (lambda: cir(sigma=0.2), "0.2: invalid value"),
    (lambda: g2(b=0), "0: invalid value"),
    (lambda: g2(rho=1.5), "correlation must be between -1 and 1 : 1.5"),
    (lambda: heston(rho=math.nan), "correlation must be between -1 and 1 : nan"),
    (lambda: heston(v0=-0.1), "v0 must not be negative : -0.1"),
    (lambda: heston(kappa=0), "volRevertingSpeed must be positive : 0"),
    (lambda: heston(theta=0), "longTermVol must be positive : 0"),
    (lambda: heston(sigma=0), "volOfVol must be positive : 0"),
    (lambda: hull_white().model_discountBond(2, 1, 0.03),
     "time interval(maturity - now) must be positive - -1"),
    (lambda: hull_white().model_spot(0, -1, 0.03),
     "time interval(spot_maturity_t - now) must be positive - -1"),
    (lambda: hull_white().model_forward(0, -1, 1, 0.03),
     "time interval(now - start_t) must be positive - -1"),
    (lambda: black_karasinski().model_spot(0, 1, 0.03), "not implemeted"),
    (lambda: vasicek().model_discount(1), "not implemented"),
    (lambda: g2().model_discount(1), "not support function"),
    (lambda: gbm().calculatePath([1.0, 2.0], GRID), "not support - gbm"),
    (lambda: gbm().calculatePath([[1.0, 2.0]], qv.core_TimeGrid()), "time grid is empty"),
    (lambda: gbm().analyticPath(qv.core_TimeGrid()), "time grid is empty"),
    (lambda: qv.core_ProcessModel().factors(), "ProcessModel class is required"),
    (lambda: qv.core_ProcessValue().analyticPath(GRID), EMPTY_POINTER),
    (lambda: qv.core_BK1FModel("bk", rising_curve(), qv.Parameter(), constant(1)), EMPTY_POINTER),
    (lambda: qv.core_GTwoExtModel("g2", qv.YieldTermStructure(), 1, 1, 1, 1, 0).analyticPath(GRID),
     EMPTY_POINTER),
    (lambda: qv.core_GBMModel("gbm", 1, qv.YieldTermStructure(), rising_curve(),
                              volatility_curve()).analyticPath(GRID), EMPTY_POINTER),
])
def test_impossible_input_is_refused(call, message):
    with fails_with(message):
        call()


def test_argument_messages_name_the_declared_types():
    for model, scope in (("HullWhite1F", ""), ("BK1F", "QuantLib::")):
        with fails_with(f"invalid null reference in method 'new_core_{model}Model', argument 3 of "
                        f"type 'boost::shared_ptr< {scope}Parameter > const &'", ValueError):
            getattr(low, f"new_core_{model}Model")("m", rising_curve(), None, constant(1))
