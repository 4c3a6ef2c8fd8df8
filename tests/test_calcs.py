"""Calcs on any series, against NumPy."""

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from markets import TODAY, flat, rising_curve
from numpy.testing import assert_allclose, assert_array_equal
from scenarios import generate, led_by, mersenne
from support import EMPTY_POINTER, fails_with

GRID = qv.core_TimeEqualGrid(TODAY, 1, 4)
T = np.array(GRID.times())
NULL = qv.nullDouble()
X = qv.core_GBMConstModel("x", 100, 0.03, 0.0, 0.3)
Y = qv.core_GBMConstModel("y", 101, 0.01, 0.0, 0.2)


def expression(text):
    return qv.core_MathExprFunctionWrapperCalc("c", [X, Y], text)


def shift(steps, fill=0.0):
    return qv.core_ShiftWrapperCalc("c", X, steps, fill)


def overwrite(start, values):
    return qv.core_OverwriteWrapperCalc("c", X, start, values)


def returns(kind):
    return qv.core_ReturnWrapperCalc("c", X, kind)


def curve_value(kind, compounding=qv.Continuous):
    return qv.core_YieldCurveValueCalc("c", rising_curve(), kind, compounding)


def discounts(times):
    return np.array([rising_curve().discount(t) for t in times])


def twice(source, name="c"):
    return qv.core_FundWrapperCalc(name, [0.5, 0.5], [source, source])


# Each calc with its name, its output type and its formula in the paths of X and Y.
CALCS = [
    (qv.core_PlusOperCalc(X), "(+1)*x", "", lambda x, y: x),
    (qv.core_MinusOperCalc(X), "(-1)*x", "multiplication", lambda x, y: -x),
    (qv.core_AdditionOperCalc(X, Y), "x+y", "addition", np.add),
    (qv.core_AdditionOperCalc(X, 2), "x+2.000000", "addition", lambda x, y: x + 2),
    (qv.core_AdditionOperCalc(-1.5, X), "-1.500000+x", "addition", lambda x, y: x - 1.5),
    (qv.core_SubtractionOperCalc(X, Y), "x-y", "subtraction", np.subtract),
    (qv.core_SubtractionOperCalc(X, 2), "x-2.000000", "subtraction", lambda x, y: x - 2),
    (qv.core_SubtractionOperCalc(2, X), "2.000000-x", "subtraction", lambda x, y: 2 - x),
    (qv.core_MultiplicationOperCalc(X, Y), "x*y", "multiplication", np.multiply),
    (qv.core_MultiplicationOperCalc(3, X), "3.000000*x", "multiplication", lambda x, y: 3 * x),
    (qv.core_DivisionOperCalc(X, Y), "x/y", "division", np.divide),
    (qv.core_DivisionOperCalc(X, 3), "x/3.000000", "division", lambda x, y: x / 3),
    (qv.core_DivisionOperCalc(3, X), "3.000000/x", "division", lambda x, y: 3 / x),
    (qv.core_LinearOperWrapperCalc("c", X, 2, 1), "c", "linearoperwrapper", lambda x, y: 2 * x + 1),
    (qv.core_UnaryFunctionWrapperCalc("c", X, "Log"), "c", "unaryfunction_Log",
     lambda x, y: np.log(x)),
    (qv.core_UnaryFunctionWrapperCalc("c", X, "exp"), "c", "unaryfunction_exp",
     lambda x, y: np.exp(x)),
    (qv.core_BinaryFunctionWrapperCalc("c", X, Y, "MIN"), "c", "binaryfunction_MIN", np.minimum),
    (qv.core_BinaryFunctionWrapperCalc("c", X, Y, "max"), "c", "binaryfunction_max", np.maximum),
    (qv.core_MultaryFunctionWrapperCalc("c", [X, Y], "max"), "c", "multaryfunction_max",
     np.maximum),
    (qv.core_FundWrapperCalc("c", (0.5, 2), [X, Y]), "c", "fund", lambda x, y: x / 2 + 2 * y),
    (expression("x1 + x2 * t - t_idx * pi"), "c", "mathexprfunction_[x1 + x2 * t - t_idx * pi]",
     lambda x, y: x + y * T - np.arange(5) * np.pi),
    (shift(0), "c", "shift", lambda x, y: x),
    (shift(2, 7), "c", "shift", lambda x, y: np.where(T < T[2], 7, np.roll(x, 2, -1))),
    (shift(-2, 7), "c", "shift", lambda x, y: np.where(T > T[2], 7, np.roll(x, -2, -1))),
    (shift(4, NULL), "c", "shift", lambda x, y: x[..., [0] * 5]),
    (shift(-2, NULL), "c", "shift", lambda x, y: x[..., [2, 3, 4, 3, 3]]),
    (overwrite(1, [9, 9]), "c", "overwrite", lambda x, y: np.where([0, 1, 1, 0, 0], 9, x)),
    (overwrite(4, [9, 8]), "c", "overwrite", lambda x, y: np.where([0, 0, 0, 0, 1], 9, x)),
    (overwrite(5, [9]), "c", "overwrite", lambda x, y: x),
    (returns("Returns"), "c", "return", lambda x, y: led_by(1, np.diff(x) / x[..., :-1])),
    (returns("logreturn"), "c", "return", lambda x, y: led_by(1, np.diff(np.log(x)))),
    (returns("cumreturn"), "c", "return", lambda x, y: led_by(1, x[..., 1:] / 100 - 1)),
    (returns("cumlogreturns"), "c", "return", lambda x, y: led_by(1, np.log(x[..., 1:] / 100))),
    (returns("DIFF"), "c", "return", lambda x, y: led_by(0, np.diff(x))),
    (qv.core_ConstantValueCalc("c", 3), "c", "constantvalue", lambda x, y: 0 * x + 3),
    (qv.core_ConstantArrayCalc("c", [1, 2, 3]), "c", "constantarray",
     lambda x, y: 0 * x + [1, 2, 3, 0, 0]),
    (qv.core_ConstantArrayCalc("c", range(7)), "c", "constantarray", lambda x, y: 0 * x + range(5)),
    (curve_value("Discount"), "c", "Discount", lambda x, y: 0 * x + discounts(T)),
    (curve_value("spot", qv.Compounded), "c", "spot",
     lambda x, y: 0 * x + discounts(T.clip(1e-4)) ** (-1 / T.clip(1e-4)) - 1),
    (curve_value("forward_3m", qv.Simple), "c", "forward_3m",
     lambda x, y: 0 * x + 4 * (discounts(T) / discounts(T + 0.25) - 1)),
]


@pytest.mark.parametrize("calc, name, output_type, formula", CALCS)
def test_a_calc_is_its_formula_however_it_is_asked(calc, name, output_type, formula, tmp_path):
    assert (calc.getName(), calc.outputType()) == (name, output_type)

    # Listed after a calc that needs it, and under the identity's own name.
    calcs = [qv.core_IdentityWrapperCalc("same", calc), calc]
    for matched in False, True:
        data = generate(tmp_path / "calcs.npz", [X, Y], GRID, mersenne([X, Y], GRID, 11), calcs,
                        matched=matched)
        x, y, same, rows = data.swapaxes(0, 1)
        assert_allclose(rows, formula(x, y), rtol=1e-13, atol=1e-11)
        assert_array_equal(same, rows)

    given = [x[0].tolist(), y[0].tolist()][:max(calc.sourceNum(), 1)]
    assert_array_equal(calc.calculatePath(given, GRID), rows[0])
    expected = formula(*(np.array(model.analyticPath(GRID)) for model in (X, Y)))
    assert_allclose(calcs[0].analyticPath(GRID), expected, rtol=1e-13, atol=1e-11)


@pytest.mark.parametrize("calc, description", [
    (qv.core_AdditionOperCalc(X, twice(Y)), ("GBMCONST, GBMCONST, GBMCONST", "x, c", 2)),
    (qv.core_PlusOperCalc(qv.core_PlusOperCalc(twice(Y))), ("GBMCONST, GBMCONST", "y, y", 1)),
    (qv.core_ConstantValueCalc("c", 0.03), ("constantvalue", "0.030000", 0)),
    (qv.core_ConstantArrayCalc("c", [1.5, 2]), ("constantarray", "1.500000, ...", 0)),
    (curve_value("spot"), ("yieldcurve", "yieldcurve", 0)),
])
def test_a_calc_describes_its_sources(calc, description):
    assert (calc.modelType(), calc.sourceName(), calc.sourceNum()) == description


NAN, INF = np.nan, np.inf


@pytest.mark.parametrize("calc, given, expected", [
    (shift(1), [1, 2, 3], [0, 1, 2]),
    (shift(-1), range(1, 9), [2, 3, 4, 5, 0]),
    (overwrite(1, [7, 8, 9]), [1, 2], [1, 7]),
    (overwrite(2**31 - 1, [7]), [1, 2], [1, 2]),
    (qv.core_DivisionOperCalc(X, Y), [[1, 0, 4], [0, 0, 2]], [INF, NAN, 2]),
    (qv.core_UnaryFunctionWrapperCalc("c", X, "log"), [0, -1, 1], [-INF, NAN, 0]),
    (qv.core_BinaryFunctionWrapperCalc("c", X, Y, "min"), [[NAN, 1], [0, NAN]], [NAN, 1]),
    (qv.core_MultaryFunctionWrapperCalc("c", [X, Y], "min"), [[3, 1], [1, 2], [2, 0]], [1, 0]),
    (qv.core_MultaryFunctionWrapperCalc("c", [X, Y], "min"), [3, 1], [3, 1]),
    (expression("var s := 0; for (var i := 0; i < x1; i += 1) { s += x2 }; s"),
     [[2, 3], [5, 7]], [10, 21]),
    (expression("var s := 'abc'; s[x1:] == s[1:]"), [[1, 0], [0, 0]], [1, 0]),
    (qv.core_ConstantValueCalc("c", 3), [], [3] * 5),
    (qv.core_ConstantValueCalc("c", 3), [0] * 7, [3] * 7),
    (qv.core_ConstantArrayCalc("c", [1, 2]), [], [1, 2]),
    (qv.core_ConstantArrayCalc("c", [1, 2]), [9, 9, 9], [1, 2, 0]),
    (curve_value("discount"), [9, 9], discounts(T[:2])),
])
def test_given_paths_of_any_length_and_value(calc, given, expected):
    assert_array_equal(calc.calculatePath(given, GRID), expected)


def test_a_short_grid_does_not_cut_the_values_to_overwrite():
    calc = overwrite(4, [7, 8])
    calc.analyticPath(GRID)
    assert list(calc.analyticPath(qv.core_TimeEqualGrid(TODAY, 2, 4)))[4:6] == [7, 8]


@pytest.mark.parametrize("link, depth", [
    (twice, 60), (lambda source: qv.core_IdentityWrapperCalc("c", source), 100_000)])
def test_deep_and_shared_sources_cost_neither_time_nor_stack(link, depth, tmp_path):
    calc = X
    for _ in range(depth):
        calc = link(calc)
    data = generate(tmp_path / "chain.npz", [X], GRID, mersenne([X], GRID, 11), [calc])
    assert_array_equal(data[:, 1], data[:, 0])
    assert_array_equal(calc.analyticPath(GRID), X.analyticPath(GRID))


def on(calc, *given):
    return calc.calculatePath(given, GRID)


VECTOR = "var v[3] := {1,2,3}; v[x1*1e8]"


@pytest.mark.parametrize("action, message", [
    (lambda: qv.core_MinusOperCalc(qv.ProcessValue()), EMPTY_POINTER),
    (lambda: qv.core_FundWrapperCalc("c", [1], [qv.ProcessValue()]), EMPTY_POINTER),
    (lambda: qv.core_YieldCurveValueCalc("c", qv.YieldTermStructure(), "spot", 0), EMPTY_POINTER),
    (lambda: qv.core_UnaryFunctionWrapperCalc("c", X, " log"),
     "unknown unary function type :  log\navailable - log, exp"),
    (lambda: qv.core_BinaryFunctionWrapperCalc("c", X, Y, "Sum"),
     "unknown binary function type : Sum\navailable - min, max"),
    (lambda: qv.core_MultaryFunctionWrapperCalc("c", [X], "Sum"),
     "unknown multary function type : Sum\navailable - min, max"),
    (lambda: qv.core_MultaryFunctionWrapperCalc("c", [X], "min"),
     "processvalue size must be greater than 2"),
    (lambda: returns("ret"),
     "unknown return type : ret\navailable - return, logreturn, cumreturn, cumlogreturn, diff"),
    (lambda: curve_value("spot ").analyticPath(GRID), "unknown return type : spot \n"
     "available - spot, forward_(1Y, 3M, ... , ex - forward_3m), discount"),
    (lambda: curve_value("forward_1y6m").analyticPath(GRID), "unknown 'M' unit"),
    (lambda: qv.core_ConstantArrayCalc("c", []), "values is empty"),
    (lambda: qv.core_FundWrapperCalc("c", [], []), "processvalue list is empty"),
    (lambda: qv.core_FundWrapperCalc("c", [], [X]), "weights is empty"),
    (lambda: qv.core_FundWrapperCalc("c", [1], [X, Y]),
     "processvalues and weights must be same size"),
    (lambda: on(twice(X), [1, 2]), "array size(1) must be same to weights size(2)"),
    (lambda: on(twice(X), [1, 2], [1]), "too small array size : 1"),
    (lambda: on(twice(X), [1, 2], [1, 2, 3]), "all array size must be same"),
    (lambda: on(qv.core_AdditionOperCalc(X, Y), [1, 2], [1, 2, 3]), "each array size must be same"),
    (lambda: on(expression("t"), [1, 2]), "array size(1) must be same to inputs size(2)"),
    (lambda: expression(VECTOR),
     f"math expr parsing error : {VECTOR}\nlocal vectors are not supported"),
    (lambda: shift(5).analyticPath(GRID), "shift(5) is greater than timegrid size(5)"),
    (lambda: on(shift(-3), [1, 2, 3]), "shift(-3) is greater than timegrid size(3)"),
    (lambda: on(shift(-2**31), [1, 2]), "shift(-2147483648) is greater than timegrid size(2)"),
    (lambda: overwrite(0, []).analyticPath(GRID), "vaules is empty"),
    (lambda: overwrite(6, [1]).analyticPath(GRID), "start_pos is greater than timegrid size"),
])
def test_what_cannot_be_computed_is_refused(action, message):
    with fails_with(message):
        action()


@pytest.mark.parametrize("text, message", [
    ("x3", "math expr parsing error : x3\n.*Undefined symbol: 'x3'"),
    ("(" * 100_000 + "x1" + ")" * 100_000, "maximum allowed stack depth"),
    ("var s := 'abc'; var u := s[0:x1*1e6]; u[]", "range error"),
    ("if (x1) { VAR /* 16 GB */ v [2e9]; 1 }", "local vectors are not supported"),
    ("if (x1) {1} else " * 20_000 + "{2}", "more than 1000 'else if' are not supported"),
], ids=["unknown", "nested", "slice", "vector", "chained"])
def test_a_bad_expression_raises(text, message):
    with pytest.raises(RuntimeError, match=message):
        expression(text).analyticPath(GRID)


@pytest.mark.parametrize("name, arguments, kind, position, declared", [
    ("OverwriteWrapperCalc", (X, 2**31, [1]), OverflowError, 3, "Size"),
    ("ShiftWrapperCalc", (X, 2**31, 0), OverflowError, 3, "int"),
    ("FundWrapperCalc", ([1], [2]), TypeError, 3, "ProcessValueVector const &"),
    ("FundWrapperCalc", (None, [X]), TypeError, 2,
     "std::vector< double,std::allocator< double > >"),
    ("DiscountFactorCalc", (flat(),), TypeError, 2, "boost::shared_ptr< ProcessValue > const &"),
])
def test_arguments_of_the_wrong_kind_are_named(name, arguments, kind, position, declared):
    function = f"new_core_{name}"
    with fails_with(f"in method '{function}', argument {position} of type '{declared}'", kind):
        getattr(low, function)("c", *arguments)


def test_the_return_calc_documents_its_parameters():
    assert low.new_core_ReturnWrapperCalc.__doc__ == (
        "\nnew_core_ReturnWrapperCalc(std::string name, ProcessValue pv, std::string return_type)"
        " -> core_ReturnWrapperCalc\n\n        Parameters\n        ----------\n"
        "        name : string\n        pv : ProcessValue - model or calc\n"
        "        return_type : string ( return, logreturn, cumreturn, cumlogreturn )\n\n")
