"""The rules that hold for every function: conversions, failures, sequences, callbacks."""

import datetime
import gc

import _quarvel as low
import pytest
import quarvel as qv
from support import EMPTY_POINTER, fails_with, from_date


def test_version_and_null_values():
    assert low.cvar.__version__ == "0.8.21 - x86"
    with fails_with("Variable __version__ is read-only.", AttributeError):
        low.cvar.__version__ = "1"
    assert (low.nullInt(), low.nullDouble()) == (2**31 - 1, 3.4028234663852886e38)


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
    ],
)
def test_failures_become_python_exceptions(call, kind, message):
    with fails_with(message, kind):
        call()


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


def test_evaluation_date_is_shared_with_the_library():
    assert from_date(qv.evaluationDate()) == datetime.date.today()
    qv.Settings.instance().setEvaluationDate(qv.Date(2021, 3, 5))
    low.delete_Settings(qv.Settings.instance())
    assert qv.evaluationDate() == qv.Date(2021, 3, 5)
    assert qv.IMM.nextDate() == qv.Date(2021, 3, 17)
