import calendar
import datetime

import _quarvel as low
import pytest
import quarvel as qv
from support import fails_with, from_date, to_date

FIRST, LAST = datetime.date(1901, 1, 1), datetime.date(2199, 12, 31)
DAYS = [FIRST + datetime.timedelta(n) for n in range(0, (LAST - FIRST).days, 97)] + [LAST]


def test_dates_agree_with_datetime():
    for day in DAYS:
        date = to_date(day)
        serial = (day - datetime.date(1899, 12, 30)).days
        assert date == qv.Date(serial) == qv.Date(day.isoformat())
        assert date == qv.dateParse_yyyymmdd(day.strftime("%Y%m%d"))
        assert (hash(date), str(date)) == (serial, day.isoformat())
        assert date.weekday() == day.isoweekday() % 7 + 1
        assert date.dayOfYear() == day.timetuple().tm_yday
        assert date - to_date(FIRST) == (day - FIRST).days
        assert qv.Date.isLeap(day.year) == calendar.isleap(day.year)


def test_adding_months_keeps_the_day_where_the_month_has_it():
    for day in DAYS[10:-10]:
        for months in (-25, -1, 1, 11, 24):
            year, month = divmod(12 * day.year + day.month - 1 + months, 12)
            last = calendar.monthrange(year, month + 1)[1]
            expected = datetime.date(year, month + 1, min(day.day, last))
            assert from_date(to_date(day) + qv.Period(months, qv.Months)) == expected
            assert from_date(to_date(day) - qv.Period(-months, qv.Months)) == expected


def test_the_null_date():
    null = qv.Date()
    assert (repr(null), str(null), hash(null), null.__nonzero__()) == (
        "Date()", "null date", 0, False)
    assert repr(qv.Date(2021, 3, 5)) == "Date(2021,3,5)"


@pytest.mark.parametrize(
    "step", [1, 2**63 - 1, -(2**63),
             qv.Period("1D"), qv.Period("1M"), qv.Period(2**31 - 1, qv.Years)])
def test_arithmetic_stays_in_range(step):
    assert low.Date___add__(qv.Date.maxDate(), step) is NotImplemented
    assert low.Date___sub__(qv.Date.minDate(), step) is NotImplemented


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: qv.Date(100), "Date's serial number (100) outside allowed range [367-109574], "
                               "i.e. [1901-01-01-2199-12-31]"),
        (lambda: qv.Date.nextWeekday(qv.Date.maxDate(), qv.Wednesday),
         "Date's serial number (109575) outside allowed range [367-109574], "
         "i.e. [1901-01-01-2199-12-31]"),
        (lambda: qv.Date(2021, 2, 29), "day outside month (2) day-range [1,28]"),
        (lambda: qv.Date("20210305"), "invalid format"),
        (lambda: qv.Date("05/03/2021", "DD/MM/YYYY"), "do not use this"),
        (lambda: qv.Date.isLeap(2201), "year outside valid range"),
        (lambda: qv.IMM.code(qv.Date(2021, 3, 5)), "2021-03-05 is not an IMM date"),
        (lambda: qv.Period("M"), "period string length must be at least 2"),
        (lambda: qv.Period("3M12"), "unknown '3M12' unit"),
        (lambda: str(qv.Period(1, 4)), "unknown time unit (4)"),
        (lambda: qv.Period("1M").__cmp__(qv.Period("30D")),
         "undecidable comparison between 1M and 4W2D"),
    ],
)
def test_refusals(call, message):
    with fails_with(message):
        call()


@pytest.mark.parametrize(
    "kind, text", [(qv.Period, "1.5Y"), (qv.Period, "1Y3D"), (qv.Period, "1Y_"), (qv.Period, " 3M"),
                   (qv.Date, "2021-3x-05")])
def test_texts_are_read_strictly(kind, text):
    with pytest.raises(RuntimeError):
        kind(text)


@pytest.mark.parametrize(
    "text, short, years",
    [("1y6m", "1Y6M", 1.5), ("1Y_6M_3M", "1Y6M", 1.5), ("24M", "2Y", 2), ("-18M", "-18M", -1.5),
     ("10D", "1W3D", 10 / 365), ("14D", "2W", 2 / 52), ("-14D", "-14D", -14 / 365),
     ("2W3D", "2W3D", 17 / 365), ("0D", "0D", 0)],
)
def test_period_texts_and_year_fractions(text, short, years):
    period = qv.Period(text)
    assert (str(period), repr(period)) == (short, f'Period("{short}")')
    assert period.yearFraction() == pytest.approx(years, rel=1e-15)


def test_periods_are_ordered_across_units():
    ascending = [qv.Period(text) for text in ("-1Y", "-5W", "-1M", "0M", "27D", "1M", "5W", "1Y")]
    for i, left in enumerate(ascending):
        assert [left.__cmp__(right) for right in ascending] == [1] * i + [0] + [-1] * (7 - i)
    assert 4 * qv.Period("6M") == qv.Period("2Y")
    assert low.Period___mul__(qv.Period("6M"), 2**30) is NotImplemented


@pytest.mark.parametrize(
    "arguments, text",
    [((), "[0D,0D]"), (("18M",), "[0D,18M]"), ((qv.Period("3M"), False), "[0D,3M)"),
     (("3M", "1Y"), "[3M,1Y)"), ((qv.Period("3M"), qv.Period("1Y")), "[3M,1Y]"),
     (("3M", "1Y", False, True), "(3M,1Y]")],
)
def test_period_intervals(arguments, text):
    assert repr(qv.PeriodInterval(*arguments)) == f"PeriodInterval( {text} )"


def test_imm_dates_are_third_wednesdays():
    date = qv.Date(2021, 1, 1)
    for month, letter in enumerate("FGHJKMNQUVXZ", 1):
        date = qv.IMM.nextDate(date, False)
        wednesdays = [week[2] for week in calendar.monthcalendar(2021, month) if week[2]]
        assert (date, qv.IMM.code(date)) == (qv.Date(2021, month, wednesdays[2]), letter + "1")
    with pytest.raises(RuntimeError):
        qv.IMM.nextDate(qv.Date.maxDate())
