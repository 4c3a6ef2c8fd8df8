// Time grids from a reference date, which is their first point. No date is moved for a holiday.
#pragma once

#include "time/timegrid.hpp"

#include <string>
#include <vector>

namespace class_util {

//! The grid that a keyword such as "monthly" or "endofquarter" names, timed by Actual/Actual ISDA.
/*! nPerYear serves "custom"; the day serves the monthly to annual rules, the month the annual. */
QuantLib::TimeGridExt build_timeGrid(const QuantLib::Date& refDate, QuantLib::Size maxYear,
                                     QuantLib::Size nPerYear, const std::string& frequency,
                                     QuantLib::Size month, QuantLib::Size day);

//! The grid through more than ten times, each dated by its whole years and days.
QuantLib::TimeGridExt build_timeGrid(const QuantLib::Date& refDate,
                                     std::vector<QuantLib::Time> times);

//! The next first of March, June, September or December in a later month.
QuantLib::Date nextQuarterFirstDate(const QuantLib::Date& date);
//! The next first of June or December in a later month.
QuantLib::Date nextSemiAnnualFirstDate(const QuantLib::Date& date);

} // namespace class_util

namespace QuantLib {

//! A grid with the same number of points in every year.
class TimeEqualGrid : public TimeGridExt {
  public:
    TimeEqualGrid(const Date& refDate, Size maxYear, Size nPerYear)
    : TimeGridExt(class_util::build_timeGrid(refDate, maxYear, nPerYear, "CUSTOM", 1, 1)) {}
};

//! A grid on the times that the caller lists.
class TimeArrayGrid : public TimeGridExt {
  public:
    TimeArrayGrid(const Date& refDate, const std::vector<Time>& times)
    : TimeGridExt(class_util::build_timeGrid(refDate, times)) {}
};

} // namespace QuantLib
