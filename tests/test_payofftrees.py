import operator

import numpy as np
import pytest
import quarvel as qv
from resultfiles import save_items
from support import EMPTY_POINTER, fails_with

START = qv.Date(2021, 1, 1)
GRID = qv.core_TimeEqualGrid(START, 1, 12)
TIMES = np.array(GRID.times())
A, B = np.random.default_rng(1).integers(1, 6, size=(2, 3, len(TIMES))).astype(float)
a, b = qv.core_IndexPayoffMC("alpha"), qv.core_IndexPayoffMC("BETA")
NOTHING, NO_CONDITION = qv.PayoffMC(), qv.ConditionMC()

constant, compare = qv.core_ConstantPayoffMC, qv.core_RelationalConditionMC
on_dates, between = qv.core_DatesFunctionPayoffMC, qv.core_BetweenDatesFunctionPayoffMC
SUMMARIES = [("minimum", np.min), ("maximum", np.max), ("average", np.mean)]
low_a, high_b = compare(a, "<", 3), compare(b, ">", 2)


@pytest.fixture
def file(tmp_path):
    qv.setEvaluationDate(START)
    return qv.core_ScenarioResult(save_items(tmp_path / "paths.npz", GRID, Alpha=A, beta=B))


def everywhere(payoff, file):
    return [[payoff.calculate_path(s, k, file) for k in range(len(TIMES))] for s in range(3)]


def indicator(condition):
    return qv.core_ConditionPayoffMC(condition, constant(1), constant(0))


def a_on(date):
    return np.interp((date - START) / 365, TIMES, A[0])


def test_payoffs_equal_numpy(file):
    cases = [
        (qv.core_PlusPayoffMC(a), A), (qv.core_MinusPayoffMC(a), -A),
        (qv.core_IdentityPayoffMC(b), B), (qv.core_LinearPayoffMC(a, 2, 0.5), 2 * A + 0.5),
        (qv.core_BinaryFunctionPayoffMC(a, b, "min"), np.minimum(A, B)),
        (qv.core_BinaryFunctionPayoffMC(a, b, "max"), np.maximum(A, B)),
        (qv.core_BinaryFunctionPayoffMC(a, constant(np.nan), "max"), A * np.nan),
        (qv.core_ConditionPayoffMC(low_a, a, b), np.where(A < 3, A, B)),
    ]
    for node, op in [(qv.core_AdditionPayoffMC, operator.add),
                     (qv.core_SubtractionPayoffMC, operator.sub),
                     (qv.core_MultiplicationPayoffMC, operator.mul),
                     (qv.core_DivisionPayoffMC, operator.truediv)]:
        cases += [(node(a, b), op(A, B)), (node(a, 7), op(A, 7)), (node(7, b), op(7, B))]
    for payoff, expected in cases:
        np.testing.assert_array_equal(everywhere(payoff, file), expected)


def test_conditions_equal_numpy(file):
    same = compare(a, "==", b)
    cases = [
        (qv.core_ANDConditionMC(low_a, high_b), (A < 3) & (B > 2)),
        (qv.core_ORConditionMC([low_a, high_b, same]), (A < 3) | (B > 2) | (A == B)),
        (qv.core_XORConditionMC(low_a, high_b), (A < 3) ^ (B > 2)),
        (qv.core_NOTConditionMC(low_a), A >= 3),
        (qv.core_RangeConditionMC(a, 2, 4), (2 <= A) & (A <= 4)),
    ]
    for symbol, word in zip("< <= == != > >=".split(), "lt le eq ne gt ge".split()):
        op = getattr(operator, word)
        cases += [(compare(a, symbol, b), op(A, B)), (compare(a, word, 3), op(A, 3)),
                  (compare(3, symbol, b), op(3, B))]
    for condition, expected in cases:
        np.testing.assert_array_equal(everywhere(indicator(condition), file), expected)


def test_dates_and_times_interpolate_and_end_differently(file):
    for date in START, START + 45, START + 365, START + 900:
        assert a.calculate_path(0, date, file) == pytest.approx(a_on(date))
    assert a.calculate_path(0, 1, file) == A[0, 1]
    assert a.calculate_path(0, 1.0, file) == A[0, -1]
    assert a.calculate_path(1, 0.3, file) == pytest.approx(np.interp(0.3, TIMES, A[1]))
    assert a.calculate_path(1, -TIMES[1], file) == pytest.approx(2 * A[1, 0] - A[1, 1])
    for t in 1.001, np.nan:
        with pytest.raises(IndexError):
            a.calculate_path(0, t, file)
    with fails_with("t_pos is out of range", IndexError):
        a.calculate_path(0, len(TIMES), file)


def test_valuation_failures_come_in_order(file):
    never_taken = qv.core_ConditionPayoffMC(compare(a, ">", 0), a, qv.core_IndexPayoffMC("Gamma"))
    for payoff, scenario, message in [
        (qv.core_PayoffMC(), 3, EMPTY_POINTER),
        (indicator(qv.core_ANDConditionMC(low_a, qv.core_ConditionMC())), 3, EMPTY_POINTER),
        (never_taken, 3, "index does not exist in scenario - gamma"),
        (a, 3, "scenario is not exist - scenCount must be smaller than simul_num"),
        (a, 2, "date must be later than evaluationDate"),
    ]:
        with fails_with(message):
            payoff.calculate_path(scenario, START - 1, file)


@pytest.mark.parametrize("name, summary", SUMMARIES)
def test_a_list_of_dates_reads_history_then_the_path(file, add_fixings, name, summary):
    today = START + 40
    qv.setEvaluationDate(today)
    add_fixings("alpha", {today - 1: 9.0, today: 100.0})
    node = on_dates(a, [today - 1, today, today + 100], name)
    expected = summary([9, a_on(today), a_on(today + 100)])
    # The operand after the date node is read at the current point again.
    assert qv.core_AdditionPayoffMC(node, b).calculate_path(0, 7, file) == pytest.approx(
        expected + B[0, 7])


@pytest.mark.parametrize("name, summary", SUMMARIES)
def test_a_range_joins_business_days_and_grid_points(file, add_fixings, name, summary):
    thursday, today, end = qv.Date(2021, 2, 4), qv.Date(2021, 2, 9), qv.Date(2021, 5, 20)
    qv.setEvaluationDate(today)
    add_fixings("alpha", {thursday: 0.5, thursday + 1: 7.0, thursday + 4: 6.0})
    past, future = summary([0.5, 7, 6]), summary([a_on(today), *A[0, 2:5], a_on(end)])
    both = (5 * past + 100 * future) / 105 if name == "average" else summary([past, future])
    for first, last, expected in [
        (thursday, end, both), (thursday, today - 1, past), (today, end, future),
        (GRID.date_at(3), GRID.date_at(5), summary(A[0, 3:6])),
    ]:
        value = between(a, first, last, name).calculate_path(0, 0, file, qv.WeekendsOnly())
        assert value == pytest.approx(expected)
    with fails_with("Missing alpha fixing for 2021-02-06"):
        between(a, thursday, end, name).calculate_path(0, 0, file)


# Each puts times a fraction of a day away from their dates' Actual/Actual times: the equal grid
# pins its last time to 1, the array grid dates each time by its whole days.
@pytest.mark.parametrize("grid", [
    qv.core_TimeEqualGrid(qv.Date(2023, 1, 4), 1, 4),
    qv.core_TimeArrayGrid(qv.Date(2023, 1, 4), [0.1 * i for i in range(1, 13)]),
], ids=["equal", "array"])
def test_a_date_of_the_grid_reads_its_point(tmp_path, grid):
    points, last = A[:, :len(grid)], grid.date_at(len(grid) - 1)
    qv.setEvaluationDate(grid.date_at(0))
    file = qv.core_ScenarioResult(save_items(tmp_path / "leap.npz", grid, alpha=points))
    values = [[a.calculate_path(s, date, file) for date in grid.dates()] for s in range(3)]
    np.testing.assert_array_equal(values, points)
    # A range that starts or ends on a grid date holds that point once.
    for name, summary in SUMMARIES:
        for first, end, expected in [
            (grid.date_at(1), last, summary(points[0, 1:])),
            (last, last + 30, points[0, -1]),
        ]:
            value = between(a, first, end, name).calculate_path(0, 0, file)
            assert value == pytest.approx(expected, rel=1e-12, abs=0)


def test_only_what_decides_the_value_needs_fixings(file, add_fixings):
    add_fixings("alpha", {START - 1: 2.0})
    dates = [START - 1, START - 2]
    assert indicator(qv.core_DatesConditionMC(low_a, dates, "||")).calculate_path(0, 0, file) == 1
    with fails_with("Missing alpha fixing for 2020-12-30"):
        indicator(qv.core_DatesConditionMC(low_a, dates, "and")).calculate_path(0, 0, file)
    chosen = qv.core_ConditionPayoffMC(compare(a, ">", 0), b, on_dates(b, dates, "average"))
    assert chosen.calculate_path(0, 2, file) == B[0, 2]


def test_a_leaf_shares_its_index(add_fixings):
    index = qv.core_IndexPayoffMC("Beta")._index()
    add_fixings("beta", {START + 1: 0.25})
    assert (index.name(), index.fixingCalendar()) == ("Beta", qv.NullCalendar())
    assert index.isValidFixingDate(START + 1) and index.fixing(START + 1) == 0.25
    with fails_with("Missing Beta fixing for 2021-01-01"):
        index.fixing(START, True)


def test_shared_subtrees_are_valued_once(file):
    doubled = a
    for _ in range(200):
        doubled = qv.core_AdditionPayoffMC(doubled, doubled)
    assert doubled.calculate_path(0, 1, file) == 2.0**200 * A[0, 1]


def test_a_tree_of_any_depth_is_valued_and_freed(file):
    deep = a
    for _ in range(200_000):
        deep = qv.core_AdditionPayoffMC(b, deep)
    assert deep.calculate_path(0, 1, file) == A[0, 1] + 200_000 * B[0, 1]

    # However deep a condition is, the branch that it does not choose needs no fixings.
    deep, unfixed = a, on_dates(b, [START - 1], "average")
    for _ in range(500):
        deep = qv.core_ConditionPayoffMC(
            compare(deep, ">", 0), qv.core_AdditionPayoffMC(deep, 1), unfixed)
    assert deep.calculate_path(0, 1, file) == A[0, 1] + 500


@pytest.mark.parametrize("node, arguments, message", [
    (qv.core_MinusPayoffMC, [NOTHING], "payoffMC is null"),
    (qv.core_DivisionPayoffMC, [1, NOTHING], "payoffMC is null"),
    (qv.core_AdditionPayoffMC, [NOTHING, NOTHING], "first payoffMC is null"),
    (qv.core_BinaryFunctionPayoffMC, [a, NOTHING, "min"], "second payoffMC is null"),
    (qv.core_BinaryFunctionPayoffMC, [a, b, "Max"],
     "unknown func_name for BinaryFunctionPayoffMC - Max availables are [min, max]"),
    (on_dates, [NOTHING, [], "average"], "payoffMC is null"),
    (on_dates, [a, [], "average"], "dates is empty"),
    (on_dates, [a, [], "mean"], "unknown func_name for DatesFunctionPayoffMC - mean"
                                " availables are [minimum, maximum, average]"),
    (between, [a, START, START, "minimum"],
     "startDate(2021-01-01) must be strictly earlier than endDate(2021-01-01)"),
    (qv.core_ANDConditionMC, [[low_a]], "at least 2 conditions is required"),
    (qv.core_ORConditionMC, [[low_a, NO_CONDITION]], "condition[1] is null"),
    (qv.core_XORConditionMC, [low_a, NO_CONDITION], "second condition is null"),
    (qv.core_DatesConditionMC, [NO_CONDITION, [], "or"], "dates is empty"),
    (qv.core_DatesConditionMC, [NO_CONDITION, [START], "&&"], "condition is null"),
    (compare, [a, "LT", 1],
     "unknown operand for RelationalCondition - LT availables are [<, <=, ==, !=, >, >=]"),
])
def test_constructors_refuse(node, arguments, message):
    with fails_with(message):
        node(*arguments)
