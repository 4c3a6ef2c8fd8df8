#include "time/schedules.hpp"

#include "time/dates.hpp"
#include "utilities/positions.hpp"

namespace QuantLib {

DateGeneration::Rule publishedRule(int number) {
    const bool shifted =
        number >= DateGeneration::ThirdWednesdayInclusive && number <= DateGeneration::CDS2015;
    return DateGeneration::Rule(shifted ? number + 1 : number);
}

Schedule ruleSchedule(const Date& effectiveDate, const Date& terminationDate, const Period& tenor,
                      const Calendar& calendar, BusinessDayConvention convention,
                      BusinessDayConvention terminationDateConvention, DateGeneration::Rule rule,
                      bool endOfMonth, const Date& firstDate, const Date& nextToLastDate) {
    // The library's steps are unchecked: a huge one wraps around, and one of seconds never ends.
    const bool steps = tenor.length() > 0 && rule != DateGeneration::Zero;
    if (steps && rule == DateGeneration::Backward && terminationDate != Date())
        subtractPeriod(terminationDate, tenor);
    if (steps && rule != DateGeneration::Backward && effectiveDate != Date())
        addPeriod(effectiveDate, tenor);

    Schedule schedule(effectiveDate, terminationDate, tenor, calendar, convention,
                      terminationDateConvention, rule, endOfMonth, firstDate, nextToLastDate);
    checked(schedule.startDate());
    checked(schedule.endDate());
    return schedule;
}

const Date& dateAt(const Schedule& schedule, Integer i) {
    return schedule[checkedIndex(i, schedule.size(), "schedule index out of range")];
}

const Schedule& withPeriods(const Schedule& schedule) {
    QL_REQUIRE(schedule.size() >= 2, "schedule must have at least two dates");
    return schedule;
}

} // namespace QuantLib
