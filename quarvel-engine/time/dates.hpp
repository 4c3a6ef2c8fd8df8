// Date arithmetic that stays between 1901 and 2199. The library's high-resolution Date checks
// no range when it adds, and has no serial number for the null date.
#pragma once

#include <ql/time/calendar.hpp>
#include <ql/time/date.hpp>
#include <ql/time/period.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! The date's serial number; 0 for the null date.
BigInteger serialNumber(const Date& date);
Date dateFromSerial(BigInteger serial);

//! The date itself; fails if the library has carried it out of the allowed range.
Date checked(const Date& date);

Date addDays(const Date& date, BigInteger days);
Date subtractDays(const Date& date, BigInteger days);
Date addPeriod(const Date& date, const Period& period);
Date subtractPeriod(const Date& date, const Period& period);

//! The first date on or after the given one that falls on the weekday.
Date nextWeekday(const Date& date, Weekday weekday);
bool isLeapYear(Year year);

//! Calendar::advance within the allowed range.
Date advance(const Calendar& calendar, const Date& date, const Period& period,
             BusinessDayConvention convention = Following, bool endOfMonth = false);

//! The date advanced by each of the periods.
std::vector<Date> advanceAll(const Calendar& calendar, const Date& date,
                             const std::vector<Period>& periods, BusinessDayConvention convention);

//! Fails for a lag that is negative or fits between no two dates; the library would walk it.
Natural checkedSettlementDays(BigInteger days);

//! Calendar::holidayList, for a range of at least two days.
std::vector<Date> holidayList(const Calendar& calendar, const Date& from, const Date& to,
                              bool includeWeekEnds);

//! "2021-03-05", or "null date".
std::string isoDate(const Date& date);

} // namespace QuantLib
