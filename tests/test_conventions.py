"""Calendars, day counters, currencies, interest rates, and their names."""

import datetime
import math

import numpy as np
import pytest
import quarvel as qv
from support import fails_with, from_date, to_date


@pytest.mark.parametrize(
    "day, open_",
    [("2005-04-05", False), ("2006-04-05", True), ("2007-07-17", False), ("2008-07-17", True),
     ("2012-10-09", True), ("2013-10-09", False), ("2000-02-04", False), ("2018-05-07", False),
     ("2099-09-30", False), ("2100-09-30", True), ("2003-12-31", True), ("2004-12-31", False),
     ("2017-12-29", False), ("2016-12-30", False), ("2016-12-29", True), ("2052-12-31", True)],
)
def test_korean_exchange_days(day, open_):
    assert qv.SouthKorea().isBusinessDay(qv.Date(day)) == open_


def test_business_day_arithmetic_agrees_with_numpy():
    korea, start = qv.SouthKorea(), qv.Date(2021, 3, 5)
    holidays = [str(day) for day in korea.holidayList(qv.Date(2019, 1, 1), qv.Date(2024, 1, 1))]
    for count in (-400, -1, 0, 1, 400):
        end = korea.advance(start, count, qv.Days)
        assert str(end) == str(np.busday_offset(str(start), count, holidays=holidays))
        assert end == korea.advance(start, f"{count}D")
        if count >= 0:
            assert korea.businessDaysBetween(start, end) == count
    assert korea.advance(qv.Date(2021, 2, 26), "1M", qv.Following, True) == qv.Date(2021, 3, 31)


@pytest.mark.parametrize("period", ["25D", "5W", "1M", "2147483647D", "-2147483648Y"])
def test_advancing_stays_in_range(period):
    with pytest.raises(RuntimeError):
        qv.UnitedStates().advance(qv.Date(2199, 12, 1), period)


def test_which_calendars_share_added_holidays():
    day = qv.Date(2021, 3, 10)
    qv.SouthKorea().addHoliday(day)
    try:
        assert qv.calendarParse("kr").isHoliday(day)
    finally:
        qv.SouthKorea().removeHoliday(day)

    mine = qv.UserCalendar("mine")
    joint = qv.JointCalendar(mine, qv.NullCalendar())
    mine.addHoliday(day)
    assert joint.isHoliday(day)
    assert qv.UserCalendar("mine").isBusinessDay(day)
    assert (mine.name(), qv.UserCalendar("other").name()) == ("mine", "other")


def test_day_counts_agree_with_datetime():
    start, end = datetime.date(2019, 11, 30), datetime.date(2021, 3, 31)
    days = (end - start).days
    expected = [
        (qv.Actual360(), days / 360),
        (qv.Actual365Fixed(), days / 365),
        (qv.Actual365NoLeap(), (days - 1) / 365),
        (qv.ActualActual(), 32 / 365 + 1 + 89 / 365),
        (qv.Thirty360(), 16 / 12),
        (qv.OneDayCounter(), 1),
    ]
    for counter, fraction in expected:
        assert counter.yearFraction(to_date(start), to_date(end)) == pytest.approx(fraction)
    assert from_date(to_date(start) + qv.Actual360().dayCount(to_date(start), to_date(end))) == end


@pytest.mark.parametrize(
    "kind, text, name",
    [("businessDayConvention", "mf", "Modified Following"),
     ("businessDayConvention", "Half-Month Modified Following", "Half-Month Modified Following"),
     ("compounding", "simplethencompounded", "SimpleThenCompounded"),
     ("frequency", "fourthmonth", "Every-Fourth-Month"),
     ("dayCounter", "act/365f", "Actual/365 (Fixed)"),
     ("dayCounter", "Actual/Actual (ISDA)", "Actual/Actual (ISDA)"),
     ("dayCounter", "30/360", "30/360 (Bond Basis)"),
     ("currency", "usd", "USD"), ("currency", "South-Korean won", "KRW"),
     ("calendar", "kr", "South-Korea exchange"), ("calendar", "us settlement", "US settlement"),
     ("calendar", "My Weekend Calendar", "weekends only"),
     ("interpolator1D", "KRUGERLOGCUBIC", "KrugerlogCubic"),
     ("interpolator2D", "bilinear", "Bilinear"), ("extrapolator1D", "smithwilson", "SmithWilson")],
)
def test_names_are_read_and_printed(kind, text, name):
    assert getattr(qv, kind + "ToString")(getattr(qv, kind + "Parse")(text)) == name


@pytest.mark.parametrize(
    "function, argument, message",
    [
        (qv.businessDayConventionParse, " MF", "unknown businessDayConvension :  MF\navailable - "
         "modifiedfollowing, following, modifiedpreceding, preceding, unadjusted"),
        (qv.dayCounterParse, "actual/365 (fixed)",
         "unknown daycounter name\navailable - act360, act365f, actact, simple, 30/360"),
        (qv.interpolator2DParse, "linear",
         "unknown Interpolator2D type : linear\navailable - backwardflatlinear, bilinear, bicubic"),
        (qv.businessDayConventionToString, 6, "unknown BusinessDayConvention (6)"),
        (qv.compoundingToString, 4, "unknown compounding (4)"),
        (qv.interpolator1DToString, 17, "unknown Interpolator1D (17)"),
    ],
)
def test_unknown_names_and_numbers(function, argument, message):
    with fails_with(message):
        function(argument)


def test_currencies_compare_by_name():
    assert qv.EURCurrency() == qv.currencyParse("eur") != qv.USDCurrency()
    assert qv.Currency().__eq__(qv.Currency()) is NotImplemented
    assert qv.Currency().__nonzero__() and not qv.KRWCurrency().__nonzero__()


@pytest.mark.parametrize(
    "compounding, factor",
    [(qv.Simple, 1.1), (qv.Compounded, 1.025**4), (qv.Continuous, math.exp(0.1)),
     (qv.SimpleThenCompounded, 1.025**4)],
)
def test_rates_compound_and_convert(compounding, factor):
    counter, start, end = qv.Actual365Fixed(), qv.Date(2021, 1, 1), qv.Date(2023, 1, 1)
    rate = qv.InterestRate(0.05, counter, compounding, qv.Semiannual)
    assert rate.compoundFactor(2) == pytest.approx(factor)
    implied = qv.InterestRate.impliedRate(factor, counter, compounding, qv.Semiannual, start, end)
    assert implied.rate() == pytest.approx(0.05)
    on_360 = rate.equivalentRate(qv.Actual360(), qv.Continuous, qv.Annual, start, end)
    assert on_360.rate() == pytest.approx(math.log(factor) * 360 / 730)


def test_rate_refusals():
    counter = qv.Actual360()
    with fails_with("positive compound factor required - "
                    "impliedRate(compound: -0.5, daycounter: Actual/360, freq: Annual, time: 1"):
        qv.InterestRate(-1.5, counter, qv.Simple, qv.Annual).equivalentRate(qv.Simple, qv.Annual, 1)
    with fails_with("unknown compounding convention (4)"):
        qv.InterestRate.impliedRate(1.1, counter, 4, qv.Annual, 1)
    with fails_with("negative time not allowed"):
        qv.InterestRate().compoundFactor(-1)
    with fails_with("d1 (2021-12-22) later than d2 (2021-05-01)"):
        qv.InterestRate().compoundFactor(qv.Date(2021, 12, 22), qv.Date(2021, 5, 1))
