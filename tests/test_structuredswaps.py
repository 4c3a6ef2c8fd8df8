import os

import numpy as np
import pytest
import quarvel as qv
from resultfiles import save_items
from support import EMPTY_POINTER, fails_with

START = qv.Date(2021, 1, 1)
GRID = qv.core_TimeEqualGrid(START, 2, 12)
TIMES = np.array(GRID.times())
DATES = [START + 91 * i for i in range(8)]
PERIOD = 91 / 365
BASIS, KRW, NO_HOLIDAYS = qv.Actual365Fixed(), qv.KRWCurrency(), qv.NullCalendar()

# More paths than the rule for exercise is fitted on.
_shocks = np.random.default_rng(1).normal(size=(2, 1500, len(TIMES)))
_shocks[:, :, 0] = 0
RATE, OTHER = 0.03 + 0.003 * _shocks.cumsum(axis=2)
DF = np.exp(-np.cumsum(RATE * np.diff(TIMES, prepend=0), axis=1))
RISKY = DF * np.exp(-0.02 * TIMES)
rate = qv.core_IndexPayoffMC("rate")


@pytest.fixture(autouse=True)
def today():
    qv.setEvaluationDate(START)


@pytest.fixture(scope="module")
def file(tmp_path_factory):
    return save_items(tmp_path_factory.mktemp("paths") / "paths.npz", GRID, rate=RATE, other=OTHER,
                      DF=DF, risky=RISKY, twin=3 * RATE + 1, flat=RATE + 0.1 - RATE,
                      bad=RATE * np.nan)


def on(date, item):
    return np.array([np.interp((date - START) / 365, TIMES, path) for path in item])


def floating(start, end, *terms, payment=None, nominal=100, days=0, index=rate):
    return qv.core_FloatingRateCouponMC(
        payment or end, nominal, start, end, days, index, qv.WeekendsOnly(), BASIS, *terms)


def accruing(start, end, payoff, *accrued, basis=BASIS):
    return qv.core_RateAccrualCouponMC(
        end, 100, payoff, start, end, qv.WeekendsOnly(), basis, *accrued)


def fixed(start, end, coupon=0.03, **basis):
    return accruing(start, end, qv.core_ConstantPayoffMC(coupon), **basis)


def quarterly(coupon):
    return [coupon(start, end) for start, end in zip(DATES, DATES[1:])]


def leg(coupons, *option):
    return qv.core_StructuredLegInfo(coupons, KRW, *option)


def swap_of(pay, receive, file, discounts=("df", "df"), regressors=("rate",)):
    swap = qv.core_StructuredSwap(pay, receive)
    swap._setPricingParams_Scen(*discounts, regressors, file)
    return swap


def price(file, *coupons):
    """Leaves each coupon's means in it."""
    for coupon in coupons:
        swap_of(leg([fixed(DATES[-2], DATES[-1])]), leg([coupon]), file).NPV()


def test_floating_coupons_fix_on_the_path_or_in_history(file, add_fixings):
    today, monday, end = qv.Date(2021, 3, 4), qv.Date(2021, 3, 8), qv.Date(2021, 6, 7)
    qv.setEvaluationDate(today)
    add_fixings("rate", {today - 1: 0.07, today: 0.5})
    discount = on(end + 2, DF) / on(today, DF)
    for days, in_arrears, fixing in [
        (2, False, on(today, RATE)), (3, False, 0.07), (1, True, on(end - 3, RATE)),
    ]:
        coupon = floating(monday, end, 2.0, 0.01, in_arrears, payment=end + 2, days=days)
        assert (coupon.amount(), coupon.pv(), coupon.discount()) == (0, 0, 0)
        price(file, coupon)
        amounts = 100 * (2 * fixing + 0.01) * PERIOD
        assert coupon.amount() == pytest.approx(np.mean(amounts))
        assert coupon.pv() == pytest.approx(np.mean(amounts * discount))
        assert coupon.discount() == pytest.approx(coupon.pv() / coupon.amount())


def test_interest_accrues_from_the_start_to_the_payment(add_fixings):
    start, end = DATES[:2]
    add_fixings("rate", {start: 0.05})
    coupon = floating(start, end, 2.0, 0.01, payment=end + 5)
    assert (coupon.nominal(), coupon.accrualDays(), coupon.accrualPeriod()) == (100, 91, PERIOD)
    for offset, days in (-5, 0), (0, 0), (30, 30), (96, 91), (97, 0):
        qv.setEvaluationDate(start + offset)
        assert coupon.accruedAmount() == pytest.approx(11 * days / 365)
    qv.setEvaluationDate(start + 30)
    assert floating(start, end, 2.0, 0.01, True).accruedAmount() == 0


def test_an_accrual_under_way_joins_history_and_path(file, add_fixings):
    thursday, today, end = qv.Date(2021, 2, 4), qv.Date(2021, 2, 9), qv.Date(2021, 5, 20)
    built_earlier = accruing(thursday, end, rate)
    qv.setEvaluationDate(today)
    with fails_with("Missing rate fixing for 2021-02-04"):
        accruing(thursday, end, rate)
    add_fixings("rate", {thursday: 0.01, thursday + 1: 0.02, thursday + 4: 0.06})
    from_history, given = accruing(thursday, end, rate), accruing(thursday, end, rate, 0.0)
    assert from_history.accruedAmount() == pytest.approx(100 * 0.03 * 5 / 365)

    price(file, from_history, given, built_earlier)
    future = np.mean([on(today, RATE), *RATE[:, 2:5].T, on(end, RATE)])
    for coupon, accrued in (from_history, 0.03), (built_earlier, 0.03), (given, 0):
        assert coupon.amount() == pytest.approx(100 * (accrued * 5 + future * 100) / 365)

    # The rate that was fixed when the coupon was built stays, and needs no later fixings.
    qv.setEvaluationDate(today + 2)
    price(file, from_history)
    future = np.mean([on(today + 2, RATE), *RATE[:, 2:5].T, on(end, RATE)])
    assert from_history.amount() == pytest.approx(100 * (0.03 * 7 + future * 98) / 365)


def test_a_constant_payoff_is_a_fixed_coupon_on_any_day(file):
    saturday, end = qv.Date(2021, 5, 15), qv.Date(2021, 8, 15)
    for today in saturday, saturday + 2, qv.Date(2021, 5, 31), end - 1:
        qv.setEvaluationDate(today)
        coupon = fixed(saturday, end, basis=qv.Thirty360())
        price(file, coupon)
        assert coupon.amount() == pytest.approx(0.75)


def test_ranges_in_a_priced_payoff_step_through_exchange_days(file, add_fixings):
    qv.setEvaluationDate(qv.Date(2021, 3, 5))
    friday, tuesday = qv.Date(2021, 2, 26), qv.Date(2021, 3, 2)  # around a Korean holiday
    add_fixings("rate", {friday: 0.01, tuesday: 0.03})
    coupon = accruing(*DATES[1:3], qv.core_BetweenDatesFunctionPayoffMC(
        rate, friday, tuesday, "average"))
    price(file, coupon)
    assert coupon.amount() == pytest.approx(2 * PERIOD)


def test_each_leg_discounts_a_shared_coupon_and_paid_ones_are_zero(file):
    early, late = fixed(*DATES[:2]), fixed(*DATES[2:4])
    price(file, early)
    qv.setEvaluationDate(DATES[1])
    swap = swap_of(leg([early, late]), qv.core_VanillaLegInfo([late, late], KRW), file,
                   ("RISKY", "Df"))
    risky, safe = (np.mean(on(DATES[3], item) / on(DATES[1], item)) for item in (RISKY, DF))
    assert swap.NPV() == pytest.approx(3 * PERIOD * (2 * safe - risky))
    assert (late.amount(), late.discount()) == pytest.approx((3 * PERIOD, risky))
    assert (early.amount(), early.pv(), early.discount()) == (0, 0, 0)


def least_squares_value(side, exercises, regressors):
    """Fixed, discounted by RISKY, against floating, by DF: cash flows overwritten backwards."""
    flows = np.array([
        100 * PERIOD * (on(start, RATE) * on(end, DF) - 0.03 * on(end, RISKY))
        for start, end in zip(DATES, DATES[1:])])
    fees, item = np.zeros(len(RATE)), RISKY if side < 0 else DF
    for date, settlement, amount in reversed(exercises):
        cancelled = np.array([end > settlement for end in DATES[1:]])
        basis = np.column_stack([np.ones(len(RATE)), *(on(date, x) for x in regressors)])
        realised = (flows[cancelled].sum(axis=0) + fees) / on(date, item)
        fitted = basis @ np.linalg.lstsq(basis[:1000], realised[:1000], rcond=None)[0]
        fee = side * amount * on(settlement, item)
        stop = side * (fitted - fee / on(date, item)) > 0
        flows[np.ix_(cancelled, stop)] = 0
        fees[stop] = fee[stop]
    return np.mean(flows.sum(axis=0) + fees)


@pytest.mark.parametrize("side, names, regressors", [
    (-1, ["Rate", "other"], [RATE, OTHER]),
    (+1, ["rate"], [RATE]),
    (-1, ["flat", "rate", "twin", "rate"], [RATE]),
    (+1, ["flat"], []),
])
def test_a_cancellable_swap_equals_least_squares_in_numpy(file, side, names, regressors):
    exercises = [(date - 20, date, 0.02 * i) for i, date in enumerate(DATES[1:-1])]
    # The first date is not after the evaluation date, and so no chance to be paid for cancelling.
    option = qv.core_StructuredLegExerciseOption(*zip((START, START, -9), *exercises))
    hidden = qv.core_StructuredLegExerciseOption([DATES[1]], [DATES[1]], [-9])
    on_pay, on_receive = (option, hidden) if side < 0 else (qv.LegExerciseOption(), option)
    coupons = quarterly(floating)
    swap = swap_of(leg(quarterly(fixed), on_pay), leg(coupons, on_receive), file, ("risky", "df"),
                   names)
    assert swap.NPV() == pytest.approx(least_squares_value(side, exercises, regressors), rel=1e-9)
    assert coupons[-1].amount() == pytest.approx(100 * PERIOD * on(DATES[-2], RATE).mean())


def test_payments_fixings_and_exercise_on_the_last_grid_date_read_its_point(tmp_path):
    # The builder pins the last time to 3, where Actual/Actual puts 4 January 2024 at 2.99998.
    grid = qv.core_TimeEqualGrid(qv.Date(2021, 1, 4), 3, 4)
    start, end = grid.date_at(len(grid) - 2), grid.date_at(len(grid) - 1)
    rates = 0.03 + 0.003 * np.random.default_rng(2).normal(size=(20, len(grid))).cumsum(axis=1)
    discounts = np.exp(-np.cumsum(rates * np.diff(grid.times(), prepend=0), axis=1))
    file = save_items(tmp_path / "leap.npz", grid, rate=rates, df=discounts)
    qv.setEvaluationDate(grid.date_at(0))

    paid, received = fixed(start, end), floating(start, end, 1.0, 0.0, True)
    amounts, factor = 100 * rates[:, -1] * BASIS.yearFraction(start, end), discounts[:, -1]
    # Cancelling on the last date cancels nothing, and pays the holder its fee on every path.
    option = qv.core_StructuredLegExerciseOption([end], [end], [-1])
    value = swap_of(leg([paid], option), leg([received]), file).NPV()
    assert paid.discount() == pytest.approx(factor.mean(), rel=1e-12, abs=0)
    assert received.amount() == pytest.approx(amounts.mean(), rel=1e-12, abs=0)
    assert received.pv() == pytest.approx(np.mean(amounts * factor), rel=1e-12, abs=0)
    assert value == pytest.approx(received.pv() - paid.pv() + factor.mean(), rel=1e-12, abs=0)


def test_a_single_path_is_exercised_with_hindsight(tmp_path):
    file = save_items(tmp_path / "one.npz", GRID, rate=RATE[:1], df=np.ones((1, len(TIMES))))
    option = qv.core_StructuredLegExerciseOption(DATES[2:4], DATES[2:4])
    swap = swap_of(leg(quarterly(fixed), option), leg([fixed(*DATES[:2])]), file,
                   regressors=["rate", "df"])
    assert swap.NPV() == pytest.approx(-3 * PERIOD)


def test_pricing_failures_come_in_order(file):
    plain, unknown = leg(quarterly(fixed)), qv.core_IndexPayoffMC("CD")
    callable_ = leg(quarterly(fixed), qv.core_StructuredLegExerciseOption([DATES[2]], [DATES[2]]))
    paid = leg([floating(START - 9, START - 2, index=unknown)])
    for pay, receive, discounts, regressor, message in [
        (plain, qv.LegInfo(), "xy", "z", EMPTY_POINTER),
        (leg([qv.SimpleCashFlow(1, DATES[1])]), paid, "xy", "z",
         "CouponMC class is required for mc simulation"),
        (callable_, paid, "xy", "z", "index does not exist in scenario - cd"),
        (callable_, plain, "XY", "z", "discount item for payLeg is not found - x"),
        (callable_, plain, ["df", "Y"], "z", "discount item for recLeg is not found - y"),
        (callable_, plain, ["df", "df"], "Z", "index does not exist in scenario - z"),
        (callable_, plain, ["df", "df"], "bad", "regression values must be finite"),
    ]:
        with fails_with(message):
            swap_of(pay, receive, file, discounts, [regressor]).NPV()
    assert swap_of(plain, plain, file, regressors=["unused"]).NPV() == 0

    qv.setEvaluationDate(START - 1)
    with fails_with("evaluationDate is before the scenario's reference date"):
        swap_of(plain, plain, file).NPV()


@pytest.mark.filterwarnings("ignore::RuntimeWarning")
def test_a_file_without_scenarios_is_refused(tmp_path):
    file = save_items(tmp_path / "none.npz", GRID, rate=RATE[:0], df=DF[:0])
    with fails_with(f"result file has no scenarios : {file}"):
        swap_of(leg(quarterly(fixed)), leg(quarterly(floating)), file).NPV()


def test_the_engine_keeps_its_date_and_the_swap_its_value(tmp_path):
    file = save_items(tmp_path / "few.npz", GRID, rate=RATE[:5], df=DF[:5])
    swap = swap_of(leg(quarterly(fixed)), leg(quarterly(floating)), file)
    value = swap.NPV()
    with fails_with("regression_index_names is empty"):
        swap._setPricingParams_Scen("df", "df", [], file)
    qv.setEvaluationDate(DATES[3])
    swap.recalculate()
    os.remove(file)
    assert swap.NPV() == value != 0
    qv.setEvaluationDate(DATES[-1] + 1)
    assert swap.isExpired() and swap.NPV() == 0


D0, D1, D2 = DATES[:3]
option_of = qv.core_StructuredLegExerciseOption


@pytest.mark.parametrize("build, message", [
    (lambda: floating(D0, D1, index=qv.core_PlusPayoffMC(rate)), "IndexPayoffMC type is required"),
    (lambda: floating(D1, D0, 0.0, nominal=-1), "Null gearing not allowed - 0"),
    (lambda: floating(D1, D0, nominal=-1), "negative notional is not allowed - -1"),
    (lambda: floating(D1, D0, nominal=0),
     "startDate(2021-04-02) must be earlier or equal to than endDate(2021-01-01)"),
    (lambda: floating(D0, D1, payment=D1 - 1),
     "paymentDate(2021-04-01) must be later or equal to than endDate(2021-04-02)"),
    (lambda: accruing(D1, D0, qv.PayoffMC()), "payoffMC is null"),
    (lambda: fixed(qv.Date(), D0), "null date"),
    (lambda: leg([]), "coupons is empty"),
    (lambda: leg([fixed(D1, D2), fixed(D0, D1)]), "coupons must be pre-ordered by paymentDate"),
    (lambda: option_of([], [D0]), "exerciseDates size must be same to settlementDates size"),
    (lambda: option_of([], []), "exerciseDates is empty"),
    (lambda: option_of([D0, D0], [D0, D0]), "exerciseDates must be increasing"),
    (lambda: option_of([D0, D1], [D1, D1]), "settlementDates must be increasing"),
    (lambda: option_of([D0], [D0], [1, 2]), "exerciseDates size must be same to amounts size"),
])
def test_constructors_refuse(build, message):
    with fails_with(message):
        build()
