#include "time/timegridbuilders.hpp"

#include "time/dates.hpp"
#include "time/periods.hpp"
#include "utilities/nametable.hpp"

#include <ql/time/daycounters/actualactual.hpp>

#include <algorithm>

using namespace QuantLib;

namespace class_util {
namespace {

//! Where a rule puts its points.
enum class Placement { Custom, Nowhere, FromRefDate, DayOfMonth, DayOfYear, FirstDays, LastDays };

struct Rule {
    Placement placement;
    Period step;
};

Rule ruleNamed(const std::string& frequency) {
    using P = Placement;
    static const NameTable<Rule> rules{
        {"custom", {P::Custom, {}}},
        {"menual", {P::Nowhere, {}}},
        {"day", {P::FromRefDate, 1 * Days}},
        {"daily", {P::FromRefDate, 1 * Days}},
        {"week", {P::FromRefDate, 1 * Weeks}},
        {"weekly", {P::FromRefDate, 1 * Weeks}},
        {"month", {P::DayOfMonth, 1 * Months}},
        {"monthly", {P::DayOfMonth, 1 * Months}},
        {"quarter", {P::DayOfMonth, 3 * Months}},
        {"quarterly", {P::DayOfMonth, 3 * Months}},
        {"semiannual", {P::DayOfMonth, 6 * Months}},
        {"semiannually", {P::DayOfMonth, 6 * Months}},
        {"annual", {P::DayOfYear, 12 * Months}},
        {"annually", {P::DayOfYear, 12 * Months}},
        {"firstofmonth", {P::FirstDays, 1 * Months}},
        {"firstofquarter", {P::FirstDays, 3 * Months}},
        {"firstofsemiannual", {P::FirstDays, 6 * Months}},
        {"firstofannual", {P::FirstDays, 12 * Months}},
        {"endofmonth", {P::LastDays, 1 * Months}},
        {"endofquarter", {P::LastDays, 3 * Months}},
        {"endofsemiannual", {P::LastDays, 6 * Months}},
        {"endofannual", {P::LastDays, 12 * Months}},
    };

    // The text of a Python enumerator, "Frequency.MONTHLY", names its keyword after the dot.
    const Size dot = frequency.find('.');
    const std::string keyword =
        dot == 0 || dot == std::string::npos ? frequency : frequency.substr(dot + 1);
    const std::optional<Rule> rule = rules.find(keyword);
    QL_REQUIRE(rule, "unknown timegrid frequency : "
                         << upperCased(keyword)
                         << "\nday, week, month, semiannual, annual, firstofmonth, firstofquarter, "
                            "firstofsemiannual, firstofannual, endofmonth, endofquarter, "
                            "endofsemiannual, endofannual");
    return *rule;
}

//! The dates of a grid in the making, which only ever ascend.
class GridDates {
  public:
    explicit GridDates(const Date& refDate) : dates_{refDate} {}

    //! Skips a date that is not after the last.
    void add(const Date& date) {
        if (date > dates_.back())
            dates_.push_back(date);
    }

    //! The anchor, then whole steps from it up to the first on or after the end.
    void addSteps(const Date& anchor, const Period& step, const Date& end, bool monthEnds = false) {
        Date date = anchor;
        add(date);
        for (Integer i = 1; date < end; ++i) {
            date = addPeriod(anchor, multiplied(step, i));
            if (monthEnds)
                date = Date::endOfMonth(date);
            add(date);
        }
    }

    TimeGridExt grid() const { return {times(), dates_}; }

    TimeGridExt gridEndingAt(Time time, const Date& date) {
        dates_.back() = date;
        std::vector<Time> points = times();
        points.back() = time;
        return {points, dates_};
    }

  private:
    std::vector<Time> times() const {
        const ActualActual dayCounter(ActualActual::ISDA);
        std::vector<Time> points;
        points.reserve(dates_.size());
        for (const Date& date : dates_)
            points.push_back(dayCounter.yearFraction(dates_.front(), date));
        return points;
    }

    std::vector<Date> dates_;
};

Date addYears(const Date& date, Size years) {
    return addPeriod(date, Period(Integer(years), Years));
}

Real daysIn(Year year) {
    return isLeapYear(year) ? 366.0 : 365.0;
}

void addEqualSteps(GridDates& dates, const Date& refDate, Size maxYear, Size nPerYear) {
    for (Size year = 0; year < maxYear; ++year) {
        const Date start = addYears(refDate, year);
        const Real step = daysIn(start.year() + (refDate.month() > February)) / Real(nPerYear);
        for (Size k = 1; k <= nPerYear; ++k)
            dates.add(addDays(start, BigInteger(Real(k) * step)));
    }
}

//! Steps to the first month that has the day, adding the ends of the shorter months on the way.
Date leadInTo(GridDates& dates, Day day, Date date, const Period& step) {
    for (; Date::endOfMonth(date).dayOfMonth() < day; date = addPeriod(date, step))
        dates.add(Date::endOfMonth(date));
    return {day, date.month(), date.year()};
}

Date firstOfMonth(const Date& date) {
    return {1, date.month(), date.year()};
}

//! The first day of the next month whose number is a multiple of the given one.
Date nextMultipleOf(Integer months, const Date& date) {
    return addPeriod(firstOfMonth(date), (months - date.month() % months) * Months);
}

//! The first day of the month in which the "firstof" and "endof" rules start.
Date startingMonth(const Rule& rule, const Date& refDate) {
    const Integer months = rule.step.length();
    if (months == 1)
        return firstOfMonth(refDate);
    if (months < 12)
        return nextMultipleOf(months, refDate);
    const Date december(1, December, refDate.year());
    return rule.placement == Placement::LastDays ? december : addPeriod(december, 1 * Months);
}

Date dateAt(const Date& refDate, Time t) {
    // Bounded far beyond the last date, so that the conversion is defined.
    const auto years = Size(std::min(t, 1e9));
    const Date anniversary = addYears(refDate, years);
    const Time oneDay = 1.0 / daysIn(anniversary.year());
    return addDays(anniversary, BigInteger((t - Real(years)) / oneDay));
}

} // namespace

TimeGridExt build_timeGrid(const Date& refDate, Size maxYear, Size nPerYear,
                           const std::string& frequency, Size month, Size day) {
    QL_REQUIRE(nPerYear > 0, "nPerYear must be positive");
    QL_REQUIRE(nPerYear <= 365, "maximum nPerYear is 365");
    QL_REQUIRE(maxYear <= 200, "maximum maxYear is 200 ");
    QL_REQUIRE(maxYear > 0, "maxYear must be positive");
    QL_REQUIRE(month >= 1 && month <= 12, "month must between 1 to 12");
    QL_REQUIRE(day >= 1 && day <= 31, "day must between 1 to 31");
    QL_REQUIRE(refDate != Date(), "null date");

    const Date end = addYears(refDate, maxYear);
    const Rule rule = ruleNamed(frequency);
    GridDates dates(refDate);
    switch (rule.placement) {
    case Placement::Custom:
        addEqualSteps(dates, refDate, maxYear, nPerYear);
        return dates.gridEndingAt(Time(maxYear), end);
    case Placement::Nowhere:
        break;
    case Placement::FromRefDate:
        dates.addSteps(refDate, rule.step, end);
        break;
    case Placement::DayOfMonth: {
        const Date anchor = leadInTo(dates, Day(day), refDate, rule.step);
        dates.addSteps(anchor, rule.step, addYears(anchor, maxYear));
        break;
    }
    case Placement::DayOfYear:
        dates.addSteps(Date(Day(day), Month(month), refDate.year()), rule.step, end);
        break;
    case Placement::FirstDays:
        dates.addSteps(startingMonth(rule, refDate), rule.step, end);
        break;
    case Placement::LastDays:
        dates.addSteps(Date::endOfMonth(startingMonth(rule, refDate)), rule.step, end, true);
        break;
    }
    return dates.grid();
}

TimeGridExt build_timeGrid(const Date& refDate, std::vector<Time> times) {
    QL_REQUIRE(times.size() > 10, "too small times size : " << times.size());
    QL_REQUIRE(refDate != Date(), "null date");

    // The dates follow from the sorted and merged times, so that each belongs to its point.
    times.push_back(0.0);
    times = TimeGridExt(times, {}).times();
    std::vector<Date> dates;
    dates.reserve(times.size());
    for (Time t : times)
        dates.push_back(dateAt(refDate, t));
    return {times, dates};
}

Date nextQuarterFirstDate(const Date& date) {
    return nextMultipleOf(3, date);
}

Date nextSemiAnnualFirstDate(const Date& date) {
    return nextMultipleOf(6, date);
}

} // namespace class_util
