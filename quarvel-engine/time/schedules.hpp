#pragma once

#include <ql/time/schedule.hpp>

namespace QuantLib {

//! The library's rule for one of our published numbers, which skip ThirdWednesdayInclusive.
DateGeneration::Rule publishedRule(int number);

//! The library's rule-based schedule, within the allowed range of dates.
Schedule ruleSchedule(const Date& effectiveDate, const Date& terminationDate, const Period& tenor,
                      const Calendar& calendar, BusinessDayConvention convention,
                      BusinessDayConvention terminationDateConvention, DateGeneration::Rule rule,
                      bool endOfMonth, const Date& firstDate, const Date& nextToLastDate);

//! Date i, counted from the end if negative; throws std::out_of_range where there is none.
const Date& dateAt(const Schedule& schedule, Integer i);

//! The schedule itself; fails unless it has a period for a coupon.
const Schedule& withPeriods(const Schedule& schedule);

} // namespace QuantLib
