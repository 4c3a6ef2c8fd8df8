"""The rules that hold for every function: conversions, failures, sequences."""

import collections
import contextlib
import datetime
import gc
import itertools
import re

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from support import EMPTY_POINTER, fails_with, from_date


def test_version_and_null_values():
    assert low.cvar.__version__ == "0.8.21 - x86"
    with fails_with("Variable __version__ is read-only.", AttributeError):
        low.cvar.__version__ = "1"
    assert (low.nullInt(), low.nullDouble()) == (2**31 - 1, 3.4028234663852886e38)


def test_the_constants_are_published_area_by_area():
    names = [name for name, value in vars(low).items() if isinstance(value, int)]
    landmarks = """SHARED_PTR_DISOWN Sunday IMM_F SalvagingAlgorithm_Spectral Following
        Simple Interpolator1D_Linear MarketCurveRate_Cash DateGeneration_CDS Duration_Simple
        EndCriteria_Unknown Normal Option_Put BlackCalibrationHelper_PriceError BarrierDirection_Up
        Money_NoConversion LegResultType_Net VanillaSwap_Payer Settlement_Cash""".split()
    assert [name for name in names if name in landmarks] == landmarks
    assert (len(names), low.SHARED_PTR_DISOWN) == (156, 0)


@pytest.mark.parametrize(
    "call, kind, message",
    [
        (lambda: low.Date_year(None), ValueError,
         "invalid null reference in method 'Date_year', argument 1 of type 'Date const *'"),
        (lambda: low.Observable___bool__(None), ValueError,
         "invalid null reference in method 'Observable___bool__', "
         "argument 1 of type 'boost::shared_ptr< Observable > *'"),
        (lambda: low.setEvaluationDate(None), ValueError,
         "invalid null reference in method 'setEvaluationDate', argument 1 of type 'Date const &'"),
        (lambda: low.Date_isLeap(2**40), OverflowError,
         "in method 'Date_isLeap', argument 1 of type 'Year'"),
        (lambda: low.new_Array(-1), OverflowError,
         "in method 'new_Array', argument 1 of type 'Size'"),
        (lambda: low.Settings_includeTodaysCashFlows(low.Settings_instance(), 1), TypeError,
         "in method 'Settings_includeTodaysCashFlows', argument 2 of type 'bool'"),
        (lambda: low.new_Calendar(), TypeError,
         "Wrong number or type of arguments for overloaded function 'new_Calendar'.\n"
         "  Possible C/C++ prototypes are:\n    Calendar::Calendar(std::string)\n"),
        (lambda: low.Observable___deref__(qv.Observable()), RuntimeError, EMPTY_POINTER),
        (lambda: qv.Currency().name(), RuntimeError, EMPTY_POINTER),
        (lambda: qv.InterestRate().dayCounter().name(), RuntimeError, "no implementation provided"),
        (lambda: qv.Period("1Yé"), RuntimeError, "unknown '1Yé' unit"),
        (lambda: qv.Period("2147483647Y1M"), RuntimeError,
         "period length (25769803765) out of range"),
        (lambda: low.IMM_nextDate(qv.Date(2021, 3, 17), 1), TypeError,
         "in method 'IMM_nextDate', argument 2 of type 'bool'"),
        (lambda: low.IMM_nextCode("H1", 1), TypeError,
         "in method 'IMM_nextCode', argument 2 of type 'bool'"),
        (lambda: low.delete_SouthKorea(5), TypeError,
         "in method 'delete_SouthKorea', argument 1 of type 'QuantLib::SouthKorea *'"),
        (lambda: low.Date_swiginit(low.new_Date(2021, 3, 5), 5), TypeError,
         "Attempt to append a non SwigPyObject"),
        (lambda: low.Date_swiginit(qv.Date(2021, 3, 5), None), TypeError,
         "Attempt to append a non SwigPyObject"),
        (lambda: low.Date_swiginit(qv.Date(2021, 3, 5)), TypeError,
         "swiginit expected 2 arguments, got 1"),
    ],
)
def test_failures_become_python_exceptions(call, kind, message):
    with fails_with(message, kind):
        call()


def test_an_initialiser_appends_pointers_to_the_instance():
    date = qv.Date(2021, 3, 5)
    assert low.Date_swiginit(date, low.new_Date(2022, 1, 1)) is None
    assert date.this.next() is not None and date == qv.Date(2021, 3, 5)


BINARY_METHODS = [name for name in dir(low)
                  if re.search(r"\w___(r?(add|sub|mul|div|truediv)|eq|ne|lt)__$", name)]


@pytest.mark.parametrize("name", BINARY_METHODS)
def test_a_binary_method_answers_a_wrong_count_with_not_implemented(name):
    method = getattr(low, name)
    assert method(None) is NotImplemented
    assert method(None, None, None) is NotImplemented


def test_prototypes_of_static_functions():
    with pytest.raises(TypeError) as failure:
        low.InterestRate_impliedRate()
    assert str(failure.value).count("    InterestRate::impliedRate(") == 4
    with pytest.raises(TypeError, match="BondFunctions::BondFunctions_isTradable__SWIG_0"):
        low.BondFunctions_isTradable()


def test_destructors_accept_none():
    assert low.delete_Date(None) is None
    assert low.delete_Matrix(None) is None


def test_docstrings_are_signatures():
    assert low.Date_nthWeekday.__doc__ == (
        "Date_nthWeekday(Size n, Weekday arg2, Month m, Year y) -> Date")
    assert low.Calendar_holidayList.__doc__ == (
        "Calendar_holidayList(Calendar self, Date _from, Date to, bool includeWeekEnds=False)"
        " -> DateVector")


SEQUENCE_CLASSES = [name for name in dir(qv) if hasattr(getattr(qv, name), "pop_back")]


@pytest.mark.parametrize("name", SEQUENCE_CLASSES)
def test_an_empty_sequence_has_no_ends(name):
    for method in ("front", "back", "pop_back"):
        with fails_with("index out of range", IndexError):
            getattr(getattr(qv, name)(), method)()


def test_an_item_outlives_changes_to_its_sequence():
    dates = qv.DateVector([qv.Date(2021, 3, 5)])
    items = [dates[0], dates.front(), dates.back()]
    dates.assign(1000, qv.Date(1999, 1, 1))
    del dates
    gc.collect()
    assert [str(item) for item in items] == ["2021-03-05"] * 3


BOUNDS = [None, 0, 1, 3, 7, -1, -7, np.int64(2), 2**70, -(2**63)]


@pytest.mark.parametrize("step", [None, 2, -1, -2, 2**63 - 1, -(2**70)])
def test_a_sequence_slices_as_a_list_does(step):
    def outcomes(kind, where):
        read, cut, filled = (kind(["a", "b", "c"]) for _ in range(3))
        del cut[where]
        with contextlib.suppress(ValueError):
            filled[where] = filled
        return list(read[where]), list(cut), list(filled)

    for start, stop in itertools.product(BOUNDS, BOUNDS):
        where = slice(start, stop, step)
        assert outcomes(qv.StrVector, where) == outcomes(list, where), where


def test_a_sequence_refuses_bad_slices_and_impossible_sizes():
    numbers = qv.DoubleVector([1, 2])
    for where, kind in [(slice("a", 1), TypeError), (slice(0, 1, 0), ValueError)]:
        with pytest.raises(kind):
            del numbers[where]
    assert list(numbers) == [1, 2]
    for arguments in [(2**64 - 1,), (2**64 - 1, True)]:
        with pytest.raises(RuntimeError):
            qv.BoolVector(*arguments)


@pytest.mark.parametrize("row", [np.array(1.0), collections.UserDict(key=1.0)])
def test_what_only_looks_like_a_sequence_makes_no_vector(row):
    with pytest.raises(TypeError):
        qv.core_RsgExternal(1, 1, [row])


def test_evaluation_date_is_shared_with_the_library():
    assert from_date(qv.evaluationDate()) == datetime.date.today()
    qv.Settings.instance().setEvaluationDate(qv.Date(2021, 3, 5))
    low.delete_Settings(qv.Settings.instance())
    assert qv.evaluationDate() == qv.Date(2021, 3, 5)
    assert qv.IMM.nextDate() == qv.Date(2021, 3, 17)
