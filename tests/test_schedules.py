import pytest
import quarvel as qv
from support import fails_with


def by_rule(rule, tenor=qv.Period("3M"), start=qv.Date(2021, 1, 15), end=qv.Date(2021, 9, 10)):
    return qv.Schedule(
        start, end, tenor, qv.NullCalendar(), qv.Unadjusted, qv.Unadjusted, rule, False)


@pytest.mark.parametrize(
    "name, number, days",
    [
        ("Backward", 0, "01-15 03-10 06-10 09-10"),
        ("Forward", 1, "01-15 04-15 07-15 09-10"),
        ("Zero", 2, "01-15 09-10"),
        ("ThirdWednesday", 3, "01-15 04-21 07-21 09-10"),
        ("Twentieth", 4, "01-15 01-20 04-20 07-20 09-20"),
        ("TwentiethIMM", 5, "01-15 03-20 06-20 09-20"),
        ("OldCDS", 6, "01-15 03-20 06-20 09-20"),
        ("CDS", 7, "12-20 03-20 06-20 09-20"),
    ],
)
def test_the_published_rules_give_the_rules_they_name(name, number, days):
    assert getattr(qv.DateGeneration, name) == number
    assert [str(date)[5:] for date in by_rule(number)] == days.split()


def test_dates_are_indexed_from_both_ends():
    dates = [qv.Date(2021, month, 1) for month in (1, 2, 6)]
    schedule = qv.Schedule(dates, qv.NullCalendar(), qv.Following)
    assert [schedule[i] for i in range(-3, 3)] == 2 * dates
    for i in (3, -4, -(2**31)):
        with fails_with("schedule index out of range", IndexError):
            schedule[i]
    assert [by_rule(qv.DateGeneration.Backward).isRegular(i) for i in (1, 2)] == [False, True]


@pytest.mark.parametrize("rule", [0, 1, 7])
@pytest.mark.parametrize(
    "tenor", [qv.Period(2**31 - 1, qv.Days), qv.Period(2**16, qv.Years), qv.Period(1, 6)])
def test_absurd_tenors_are_refused(rule, tenor):
    with pytest.raises(RuntimeError):
        by_rule(rule, tenor)


def test_a_schedule_by_tenors_runs_forward_unless_told_otherwise():
    terms = qv.Date(2021, 1, 15), qv.Period("7M"), qv.Period("3M")
    backward = qv.Schedule(*terms, qv.NullCalendar(), qv.Following, qv.DateGeneration.Backward)
    assert [str(date)[5:] for date in qv.Schedule(*terms)] == ["01-15", "04-15", "07-15"]
    assert [str(date)[5:] for date in backward] == ["01-15", "05-15", "08-15"]


def by_tenors(start, length, interval, rule):
    return qv.Schedule(qv.Date(start), qv.Period(length), qv.Period(interval), qv.WeekendsOnly(),
                       qv.ModifiedFollowing, getattr(qv.DateGeneration, rule))


@pytest.mark.parametrize(
    "terms, days",
    [
        # The termination date rolls on to the 17th, and the stepped dates stay on weekends.
        (("2021-01-15", "1Y", "3M", "Forward"), "01-15 04-15 07-15 10-15 01-15"),
        (("2021-01-15", "1Y", "3M", "Backward"), "01-15 04-17 07-17 10-17 01-17"),
        # It rolls back to the 29th, which must not cost the last period.
        (("2020-01-31", "1Y", "3M", "Forward"), "01-31 04-30 07-31 10-31 01-31"),
        # Seven weeks count as a month, so a third step is tried and overshoots either end.
        (("2021-01-15", "14W", "7W", "Forward"), "01-15 03-05 04-23"),
        (("2021-01-15", "14W", "7W", "Backward"), "01-15 03-05 04-23"),
    ],
)
def test_a_schedule_by_tenors_has_every_period_and_no_empty_one(terms, days):
    schedule = by_tenors(*terms)
    assert [str(date)[5:] for date in schedule] == days.split()
    assert all(schedule.isRegular(i) for i in range(1, len(schedule)))


@pytest.mark.parametrize(
    "length, interval, rule, message",
    [
        ("0Y", "3M", "Forward", "null period for enddate"),
        ("3M", "18M", "Forward", "endperiod is less than intervalTenor - 3M, 18M"),
        ("-1Y", "-2Y", "Forward",
         "effective date (2021-01-15) later than or equal to termination date (2020-01-15)"),
        ("1Y", "-6M", "Forward", "non positive tenor (-6M) not allowed"),
        ("1Y", "0D", "Forward", "interval tenor must be at least one month"),
        ("1Y", "1W", "Backward", "interval tenor must be at least one month"),
        ("29D", "4W", "Forward", "not enough schedule_num"),
        ("1Y", "3M", "ThirdWednesday", "not support use schedule"),
    ],
)
def test_a_schedule_by_tenors_refuses_what_it_cannot_divide(length, interval, rule, message):
    with fails_with(message):
        by_tenors("2021-01-15", length, interval, rule)
