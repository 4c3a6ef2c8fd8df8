#include "time/scheduleext.hpp"

#include "time/dates.hpp"
#include "time/periodparser.hpp"
#include "time/periods.hpp"

#include <algorithm>

namespace QuantLib {
namespace {

struct Stepping {
    Date effective, termination;
    Period interval;
    Integer periods;
    Calendar calendar;
    BusinessDayConvention convention;

    Date adjusted(const Date& date) const { return calendar.adjust(date, convention); }

    void addUnlessSameDay(std::vector<Date>& dates, const Date& date) const {
        if (adjusted(date) != adjusted(dates.back()))
            dates.push_back(date);
    }

    std::vector<Date> forward() const {
        std::vector<Date> dates{effective};
        for (Integer i = 1; i <= periods; ++i) {
            const Date date = addPeriod(effective, multiplied(interval, i));
            // The convention may have rolled the termination date back from this very date.
            if (date > termination && adjusted(date) > termination)
                break;
            addUnlessSameDay(dates, date);
        }
        return dates;
    }

    std::vector<Date> backward() const {
        std::vector<Date> dates{termination};
        for (Integer i = 1; i < periods; ++i) {
            const Date date = subtractPeriod(termination, multiplied(interval, i));
            if (date <= effective)
                break;
            addUnlessSameDay(dates, date);
        }
        dates.push_back(effective);
        std::reverse(dates.begin(), dates.end());
        return dates;
    }
};

Integer periodsIn(const Period& endTenor, const Period& interval) {
    QL_REQUIRE(interval.length() >= 0,
               "non positive tenor (" << shortPeriod(interval) << ") not allowed");
    const Integer months = PeriodParserExt::conv_to_month(interval).length();
    QL_REQUIRE(months > 0, "interval tenor must be at least one month");
    const Integer periods = PeriodParserExt::conv_to_month(endTenor).length() / months;
    QL_REQUIRE(periods > 0, "not enough schedule_num");
    return periods;
}

Schedule generated(const Date& effective, const Period& endTenor, const Period& interval,
                   const Calendar& calendar, BusinessDayConvention convention,
                   DateGeneration::Rule rule) {
    QL_REQUIRE(endTenor.length() != 0, "null period for enddate");
    QL_REQUIRE(compare(endTenor, interval) >= 0,
               "endperiod is less than intervalTenor - "
                   << PeriodParserExt::parsePeriodToStr(endTenor) << ", "
                   << PeriodParserExt::parsePeriodToStr(interval));
    const Date termination = advance(calendar, effective, endTenor, convention);
    QL_REQUIRE(effective < termination, "effective date ("
                                            << isoDate(effective)
                                            << ") later than or equal to termination date ("
                                            << isoDate(termination) << ")");
    const Integer periods = periodsIn(endTenor, interval);
    QL_REQUIRE(rule == DateGeneration::Forward || rule == DateGeneration::Backward,
               "not support use schedule");

    const Stepping stepping{effective, termination, interval, periods, calendar, convention};
    const std::vector<Date> dates =
        rule == DateGeneration::Forward ? stepping.forward() : stepping.backward();
    // Only the forward rule, which starts from the effective date, can end where it began.
    QL_REQUIRE(dates.size() > 1, "degenerate single date ("
                                     << isoDate(effective) << ") schedule"
                                     << "\n seed date: " << isoDate(effective)
                                     << "\n exit date: " << isoDate(termination)
                                     << "\n effective date: " << isoDate(effective)
                                     << "\n termination date: " << isoDate(termination)
                                     << "\n generation rule: " << rule << "\n end of month: 0");
    return {dates,    calendar,    convention, convention,
            interval, boost::none, false,      std::vector<bool>(dates.size() - 1, true)};
}

} // namespace

ScheduleExt::ScheduleExt(const Date& effectiveDate, const Period& endTenor,
                         const Period& intervalTenor, const Calendar& calendar,
                         BusinessDayConvention convention, DateGeneration::Rule rule)
: Schedule(generated(effectiveDate, endTenor, intervalTenor, calendar, convention, rule)),
  endTenor_(endTenor) {}

} // namespace QuantLib
