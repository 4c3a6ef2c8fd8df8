import calendar
import datetime
import math

import _quarvel as low
import numpy as np
import pytest
import quarvel as qv
from support import fails_with, from_date, to_date

REF = qv.Date(2021, 1, 1)
YEARS = qv.core_TimeArrayGrid(REF, range(11))


def actual_actual(start, end):
    def years(day):
        return day.year + (day.timetuple().tm_yday - 1) / (365 + calendar.isleap(day.year))

    return years(end) - years(start)


def texts(grid):
    return [str(date) for date in grid.dates()]


@pytest.mark.parametrize(
    "start, rule, first, last, points",
    [
        ("2021-03-15", ["Daily"], ["2021-03-16", "2021-03-17"], "2023-03-15", 731),
        ("2021-03-17", ["week"], ["2021-03-24", "2021-03-31"], "2023-03-22", 106),
        ("2021-04-10", ["X.MONTHLY", 1, 31], ["2021-04-30", "2021-05-31"], "2023-05-31", 27),
        ("2021-04-30", ["month", 1, 31], ["2021-05-31", "2021-06-30"], "2023-05-31", 26),
        ("2021-01-20", ["month", 1, 10], ["2021-02-10", "2021-03-10"], "2023-01-10", 25),
        ("2021-06-10", ["quarter", 1, 31], ["2021-06-30", "2021-09-30"], "2023-12-31", 12),
        ("2021-01-05", ["semiannually", 1, 10], ["2021-01-10", "2021-07-10"], "2023-01-10", 6),
        ("2021-03-15", ["annual", 6, 30], ["2021-06-30", "2022-06-30"], "2023-06-30", 4),
        ("2021-03-15", ["annual"], ["2022-01-01", "2023-01-01"], "2024-01-01", 4),
        ("2021-03-15", ["firstofmonth"], ["2021-04-01", "2021-05-01"], "2023-04-01", 26),
        ("2021-03-01", ["firstofquarter"], ["2021-06-01", "2021-09-01"], "2023-03-01", 9),
        ("2021-12-15", ["firstofsemiannual"], ["2022-06-01", "2022-12-01"], "2024-06-01", 6),
        ("2021-03-15", ["firstofannual"], ["2022-01-01", "2023-01-01"], "2024-01-01", 4),
        ("2021-01-31", ["endofmonth"], ["2021-02-28", "2021-03-31"], "2023-01-31", 25),
        ("2021-03-15", ["endofquarter"], ["2021-06-30", "2021-09-30"], "2023-03-31", 9),
        ("2021-03-15", ["endofsemiannual"], ["2021-06-30", "2021-12-31"], "2023-06-30", 6),
        ("2021-03-15", ["endofannual"], ["2021-12-31", "2022-12-31"], "2023-12-31", 4),
        ("2021-03-15", ["custom"], ["2022-03-15", "2023-03-15"], "2023-03-15", 3),
        ("2021-03-15", ["menual"], [], "2021-03-15", 1),
    ],
)
def test_each_rule_places_and_times_its_points(start, rule, first, last, points):
    grid = qv.core_TimeGrid(qv.Date(start), 2, *rule)
    assert (texts(grid)[:3], texts(grid)[-1], len(grid)) == ([start, *first], last, points)
    days = [from_date(date) for date in grid.dates()]
    assert grid.times() == pytest.approx([actual_actual(days[0], day) for day in days], abs=1e-12)
    assert grid.dts() == tuple(np.diff(grid.times()))


def test_an_equal_grid_takes_whole_days_and_ends_on_the_horizon():
    grid = qv.core_TimeEqualGrid(qv.Date(2019, 7, 1), 1, 4)
    assert [date - grid.refDate() for date in grid.dates()] == [0, 91, 183, 274, 366]
    assert grid[-1] == 1.0


@pytest.mark.parametrize("years", [1, 2, 5])
def test_a_daily_equal_grid_from_a_leap_day_has_one_date_for_each_time(years):
    grid = qv.core_TimeEqualGrid(qv.Date(2020, 2, 29), years, 365)
    assert len(grid) == len(grid.dates()) == len(set(texts(grid)))
    assert texts(grid) == sorted(texts(grid))
    assert (grid[-1], texts(grid)[-1]) == (years, f"{2020 + years}-02-28")


def test_an_array_grid_dates_its_times_in_whatever_order_they_come():
    times = [0.5 + i for i in range(11)]
    grid = qv.core_TimeArrayGrid(REF, times[::-1] + [2.5, 2.5 + 1e-15])
    assert grid.times() == (0.0, *times)
    expected = [
        datetime.date(year, 1, 1) + datetime.timedelta(182 + calendar.isleap(year))
        for year in range(2021, 2032)
    ]
    assert grid.dates() == (REF, *map(to_date, expected))


@pytest.mark.parametrize(
    "build, arguments, message",
    [
        (qv.core_TimeEqualGrid, (0, 0), "nPerYear must be positive"),
        (qv.core_TimeEqualGrid, (1, 366), "maximum nPerYear is 365"),
        (qv.core_TimeGrid, (201,), "maximum maxYear is 200 "),
        (qv.core_TimeGrid, (0,), "maxYear must be positive"),
        (qv.core_TimeGrid, (179,), "year 2200 out of bounds. It must be in [1901,2199]"),
        (qv.core_TimeGrid, (1, "custom", 13), "month must between 1 to 12"),
        (qv.core_TimeGrid, (1, "day", 1, 2**32 + 1), "day must between 1 to 31"),
        (qv.core_TimeGrid, (1, "annual", 2, 30), "day outside month (2) day-range [1,28]"),
        (qv.core_TimeArrayGrid, (range(10),), "too small times size : 10"),
        (qv.core_TimeArrayGrid, ([*range(11), -0.1],), "negative times not allowed"),
        (qv.core_TimeArrayGrid, ([*range(11), math.nan],), "times must be finite"),
        (qv.core_TimeArrayGrid, ([*range(11), math.inf],), "times must be finite"),
    ],
)
def test_builders_refuse_bad_arguments(build, arguments, message):
    with fails_with(message):
        build(REF, *arguments)


def test_builders_refuse_unknown_keywords_and_impossible_dates():
    with pytest.raises(RuntimeError, match=r"^unknown timegrid frequency : \.MONTH\nday, week, "):
        qv.core_TimeGrid(REF, 1, ".month")
    with pytest.raises(RuntimeError, match="out of bounds"):
        qv.core_TimeArrayGrid(REF, [*range(11), 1e300])
    with fails_with("null date"):
        qv.core_TimeGrid(qv.Date(), 5)
    with fails_with("in method 'new_core_TimeGrid', argument 2 of type 'QuantLib::Size'",
                    OverflowError):
        low.new_core_TimeGrid(REF, -1)


def test_the_nearest_point_is_the_earlier_on_a_tie():
    assert [YEARS.closestIndex(t) for t in (-3, 0.5, 0.6, 1, 99)] == [0, 0, 1, 1, 10]
    assert YEARS.closestTime(1.4) == 1.0
    leap = qv.Date(2024, 1, 1)
    dates = [qv.Date(), leap, leap + 183, leap + 184, qv.Date.maxDate()]
    assert [YEARS.closestIndex_Date(date) for date in dates] == [0, 3, 3, 4, 10]


def test_index_finds_only_the_points():
    assert YEARS.index(1 + 1e-15) == 1
    for t, words in [
        (1.5, "the nodes closest to the required time t = 1.5 are t1 = 1 and t2 = 2"),
        (-1, "all nodes are later than the required time t = -1 (earliest node is t1 = 0)"),
        (math.nan, "all nodes are later than the required time t = nan (earliest node is t1 = 0)"),
        (math.inf, "all nodes are earlier than the required time t = inf (latest node is t1 = 10)"),
    ]:
        with fails_with("using inadequate time grid: " + words):
            YEARS.index(t)


def test_positions_count_from_either_end_and_are_checked():
    assert (YEARS[-1], YEARS[-11], YEARS.dt(-10), YEARS.dt(9)) == (10, 0, 1, 1)
    empty = qv.core_TimeGrid()
    for query, i in [(YEARS.__getitem__, 11), (YEARS.__getitem__, -12), (YEARS.dt, 10),
                     (YEARS.dt, -2**31), (empty.__getitem__, 0), (empty.dt, 0)]:
        with fails_with("time-grid index out of range", IndexError):
            query(i)
    with pytest.raises(IndexError):
        YEARS.date_at(11)


def test_an_empty_grid_answers_or_fails_in_order():
    empty = qv.core_TimeGrid()
    assert (len(empty), empty.times(), empty.dts(), empty.dates()) == (0, (), (), ())
    assert empty.closestIndex(1.0) == empty.closestIndex_Date(REF) == 0
    for query in (empty.index, empty.closestTime):
        with fails_with("time grid is empty"):
            query(0.0)
    with pytest.raises(IndexError):
        empty.refDate()
