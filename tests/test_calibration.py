import ctypes
import math

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from closedforms import black, loading
from markets import flat
from pytest import approx
from scenarios import generate, mersenne
from scipy.optimize import brentq
from scipy.stats import norm
from support import EMPTY_POINTER, fails_with

TODAY = qv.Date(2021, 3, 15)
ACT365, QUARTER = qv.Actual365Fixed(), qv.Period("3M")
RATE = 0.025
CURVE = flat(RATE, date=TODAY)
CRITERIA = qv.EndCriteria(1000, 100, 1e-10, 1e-10, 1e-10)
TERMS = [("1Y", "2Y"), ("1Y", "10Y"), ("3Y", "5Y"), ("5Y", "2Y"), ("5Y", "10Y"), ("10Y", "5Y")]
RELATIVE_ERROR, PRICE_ERROR = range(2)


@pytest.fixture(autouse=True)
def today():
    qv.setEvaluationDate(TODAY)


def time_to(date):
    return ACT365.yearFraction(TODAY, date)


def spot_index():
    """Its swaps start on the exercise date."""
    return qv.core_IborIndex(
        "spot", QUARTER, 0, qv.KRWCurrency(), qv.NullCalendar(), qv.Following, False, ACT365
    )


def helper(expiry, tenor, quote=None, *options, index=None):
    expiry, tenor = (qv.Period(term) if isinstance(term, str) else term for term in (expiry, tenor))
    return qv.core_SwaptionHelper(
        expiry, tenor, qv.QuoteHandle(quote or qv.SimpleQuote(0.2)),
        spot_index() if index is None else index, QUARTER, ACT365, ACT365,
        qv.YieldTermStructureHandle(CURVE), *options
    )


def constants(*values):
    return [qv.core_DeterministicParameter(["100Y"], [value]) for value in values]


def hull_white(a, sigma):
    return qv.core_HullWhite1FModel("rate", CURVE, *constants(a, sigma))


def vasicek(*parameters):
    return qv.core_Vasicek1FModel("rate", *parameters)


def cir(*parameters):
    return qv.core_CIR1FModel("rate", *parameters)


def g2(*parameters):
    return qv.core_GTwoExtModel("rate", CURVE, *parameters, -0.5)


def calibrate(model, helpers, *options, method=None):
    return qv.core_ModelCalibrator().calibrate_model(
        model, qv.CalibrationHelperVector(helpers), method or qv.LevenbergMarquardt(), CRITERIA,
        *options
    )


def quarterly_times(start, years):
    return np.array([time_to(start + QUARTER * i) for i in range(4 * years + 1)])


def par_rate_and_annuity(times):
    discounts = np.exp(-RATE * times)
    annuity = np.diff(times) @ discounts[1:]
    return (discounts[0] - discounts[-1]) / annuity, annuity


def jamshidian(a, sigma, times, strike, side):
    """Hull-White's price of a payer (1) or receiver (-1) that is exercised at times[0]."""
    coupons = strike * np.diff(times)
    coupons[-1] += 1
    forwards = np.exp(-RATE * (times[1:] - times[0]))
    deviations = sigma * math.sqrt(loading(2 * a, times[0])) * loading(a, times[1:] - times[0])
    z = brentq(lambda z: coupons @ (forwards * np.exp(-deviations * (z + deviations / 2))) - 1,
               -20, 20, xtol=1e-14)
    value = norm.cdf(-side * z) - coupons @ (forwards * norm.cdf(-side * (z + deviations)))
    return side * math.exp(-RATE * times[0]) * value


def hull_white_helpers(a, sigma, error=PRICE_ERROR):
    """Helpers whose normal volatilities are those of the model."""
    for expiry, tenor in TERMS:
        times = quarterly_times(TODAY + qv.Period(expiry), qv.Period(tenor).length())
        forward, annuity = par_rate_and_annuity(times)
        price = jamshidian(a, sigma, times, forward, 1)
        quote = qv.SimpleQuote(price / annuity * math.sqrt(2 * math.pi / times[0]))
        yield helper(expiry, tenor, quote, error, qv.nullDouble(), 1, qv.Normal)


def test_the_three_forms_of_a_helper_give_blacks_price_on_its_curve():
    exercise, end, quote = qv.Date(2023, 3, 15), qv.Date(2028, 3, 15), qv.SimpleQuote(0.1)
    times = quarterly_times(exercise, 5)
    forward, annuity = par_rate_and_annuity(times)
    price = annuity * black(1, forward, forward, 0.3 * math.sqrt(2))
    helpers = [helper(*terms, quote) for terms in [("2Y", "5Y"), (exercise, "5Y"), (exercise, end)]]
    for each in helpers:
        assert (each.swaptionExpiryDate(), each.swaptionMaturityDate()) == (exercise, end)
        assert (each.swaptionStrike(), each.swaptionNominal()) == approx((forward, 1))
        assert each.blackPrice(0.3) == approx(price)
        assert each.impliedVolatility(price, 1e-10, 100, 0.01, 1) == approx(0.3)
        assert sorted(set(each.times())) == approx(times)
    quote.setValue(0.3)
    assert [each.marketValue() for each in helpers] == approx([price] * 3)


def test_a_helpers_model_value_comes_from_its_engine():
    priced = helper("2Y", "5Y", None, PRICE_ERROR, 0.03, 100)
    with fails_with("null pricing engine"):
        priced.modelValue()
    priced.setPricingEngine(qv.core_BlackSwaptionEngine(CURVE, 0.25))
    assert (priced.swaptionStrike(), priced.swaptionNominal()) == (0.03, 100)
    assert priced.calibrationError() == approx(priced.blackPrice(0.2) - priced.blackPrice(0.25))


def test_casts_share_the_helper_or_hold_none():
    original = helper("1Y", "2Y")
    black = qv.as_black_helper(qv.CalibrationHelperVector([original])[0])
    assert qv.as_swaption_helper(black).swaptionStrike() == original.swaptionStrike()
    assert qv.as_black_helper(None) is None
    empty = qv.as_swaption_helper(None)
    for method in (empty.times, empty.swaption, empty.marketValue, empty.calibrationError):
        with fails_with(EMPTY_POINTER):
            method()
    with fails_with("invalid null reference in method 'core_SwaptionHelper_times', "
                    "argument 1 of type 'SwaptionHelper *'", ValueError):
        low.core_SwaptionHelper_times(None)


def test_a_deleted_helper_is_not_deleted_again_with_its_proxy():
    original = helper("1Y", "2Y")
    share = qv.as_swaption_helper(original)
    low.delete_core_SwaptionHelper(share)
    assert not share.thisown
    del share
    assert original.swaptionNominal() == 1


def test_results_without_a_class_are_freed_with_their_pointer_objects(capfd):
    owner = helper("1Y", "2Y")
    results = [owner.underlyingSwap(), owner.swaption(), qv.DoubleVector().get_allocator()]
    assert all(result.own() for result in results)
    del owner, results
    ctypes.CDLL(None).fflush(None)
    assert "memory leak" not in capfd.readouterr().out


def test_hull_white_recovers_the_parameters_that_made_its_volatilities():
    helpers = list(hull_white_helpers(0.05, 0.008))
    assert calibrate(hull_white(0.2, 0.02), helpers) == approx((0.05, 0.008), rel=1e-6)
    assert [each.calibrationError() for each in helpers] == approx([0] * len(TERMS), abs=1e-8)


def test_the_mask_the_weights_and_the_constraint_shape_the_fit():
    helpers, free = list(hull_white_helpers(0.05, 0.008)), qv.NoConstraint()
    weights = [1] + [0] * (len(TERMS) - 1)
    a, _ = calibrate(hull_white(0.2, 0.02), helpers, free, weights, [True, False])
    errors = [abs(each.calibrationError()) for each in helpers]
    assert a == 0.2 and errors[0] < 1e-8 < 1e-4 < errors[1]
    bounds = qv.NonhomogeneousBoundaryConstraint([0.1, 0.001], [1, 1])
    a, _ = calibrate(hull_white(0.2, 0.02), helpers, bounds, method=qv.Simplex(0.005))
    assert 0.1 <= a < 0.11


@pytest.mark.parametrize(
    "model, start, mask",
    [
        (hull_white, (0.2, 0.02), [False, False]),
        (vasicek, (RATE, 0.05, RATE, 0.005), [True, False, True, False]),
        (cir, (RATE, 0.1, RATE, 0.02), [True, True, True, False]),
        (g2, (0.05, 0.005, 0.5, 0.004), [False, False, True, True]),
    ],
)
def test_a_calibrated_model_fits_and_simulates_like_a_fresh_one(model, start, mask, tmp_path):
    name, grid = str(tmp_path / "paths.npz"), qv.core_TimeEqualGrid(TODAY, 2, 12)

    def generator(simulated):
        dimension = 24 * simulated.factors()
        rsg = qv.core_Rsg(20, dimension, 1, 0, False, "pseudo", "mersennetwister", "invnormal")
        return qv.core_ScenarioGenerator([simulated], [[1.0]], grid, rsg, False, name, False)

    def scenarios(source):
        source.generate()
        return np.load(name)["data"]

    fitted, helpers = model(*start), list(hull_white_helpers(0.05, 0.006, RELATIVE_ERROR))
    before, built_before = scenarios(generator(fitted)), generator(fitted)
    parameters = calibrate(fitted, helpers, qv.NoConstraint(), [], mask)
    assert [new == old for new, old in zip(parameters, start)] == mask
    assert max(each.calibrationError() for each in helpers) < 0.25

    expected = scenarios(generator(model(*parameters)))
    assert not np.array_equal(before, expected)
    assert np.array_equal(scenarios(built_before), expected)
    assert np.array_equal(scenarios(generator(fitted)), expected)


def test_a_negative_calibrated_speed_simulates_as_it_was_priced(tmp_path):
    fitted, grid = hull_white(0.1, 0.01), qv.core_TimeEqualGrid(TODAY, 2, 12)
    rising = [helper(*term, qv.SimpleQuote(0.2 + 0.01 * i)) for i, term in enumerate(TERMS)]
    a, sigma = calibrate(fitted, rising)
    assert a < 0
    paths = [generate(tmp_path / "paths.npz", [model], grid, mersenne([model], grid, 20))
             for model in (fitted, hull_white(0, sigma))]
    assert np.array_equal(*paths)


def test_model_swaptions_price_the_side_that_is_out_of_the_money():
    # The swap starts a day late and its payments roll, hence the tolerance.
    model, terms = hull_white(0.05, 0.008), (qv.Period("2Y"), qv.Period("5Y"))
    times = quarterly_times(qv.Date(2023, 3, 15), 5)
    forward, _ = par_rate_and_annuity(times)
    for strike, side in [(forward - 0.005, -1), (forward + 0.005, 1)]:
        expected = jamshidian(0.05, 0.008, times, strike, side)
        assert model.model_swaption(*terms, strike, "any") == approx(expected, rel=0.01)
    at_the_money = model.model_swaptionATM(*terms, "any")
    assert at_the_money == approx(jamshidian(0.05, 0.008, times, forward, -1), rel=0.01)


def test_cir_and_vasicek_agree_at_the_same_absolute_volatility():
    terms = qv.Period("1Y"), qv.Period("5Y"), ""
    gaussian = vasicek(RATE, 0.2, RATE, 0.02 * math.sqrt(RATE)).model_swaptionATM(*terms)
    assert cir(RATE, 0.2, RATE, 0.02).model_swaptionATM(*terms) == approx(gaussian, rel=0.02)


def test_calibration_failures():
    helpers, year = [helper(*terms) for terms in TERMS], qv.Period("1Y")
    equity = qv.core_GBMConstModel("stock", 100, 0.02, 0, 0.2)
    for call, message in [
        (lambda: helper("1Y", "2Y", index=qv.Index()), "iborIndex type is required"),
        (lambda: calibrate(equity, helpers), "CalibratedModel type is required"),
        (lambda: calibrate(hull_white(0.1, 0.01), helpers, qv.NoConstraint(), [-1] * len(TERMS)),
         "weight (-1) must be non-negative"),
        (lambda: calibrate(hull_white(0.1, 0.01), []), "no instruments provided"),
        (lambda: calibrate(hull_white(0.1, 0.01), [qv.as_swaption_helper(None)]),
         "BlackCalibrationHelper type is required"),
        (lambda: equity.model_swaptionATM(year, year, ""), "short-rate model is required"),
        (lambda: g2(0.05, 0.005, 0.5, 0.004).model_swaptionATM(year, year, ""),
         "single factor affine model needed."),
    ]:
        with fails_with(message):
            call()
    lognormal = qv.core_BK1FModel("rate", CURVE, *constants(0.1, 0.2))
    for method in (qv.LevenbergMarquardt(), qv.DifferentialEvolution()):
        with pytest.raises(RuntimeError):
            calibrate(lognormal, helpers, method=method)
    with pytest.raises(TypeError, match="Wrong number or type"):
        qv.core_ModelCalibrator().calibrate_model(lognormal, helpers, qv.BFGS(), CRITERIA)
