#include "time/dates.hpp"

#include "time/periods.hpp"
#include "utilities/text.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace QuantLib {
namespace {

constexpr BigInteger firstSerial = 367, lastSerial = 109574;

//! Brings a count of days to where it can be negated and added to without overflow.
BigInteger bounded(BigInteger days) {
    constexpr BigInteger limit = std::numeric_limits<BigInteger>::max() - 2 * lastSerial;
    return std::clamp(days, -limit, limit);
}

Date addMonths(const Date& date, BigInteger months) {
    const BigInteger count = 12L * date.year() + (date.month() - 1) + months;
    const BigInteger year = count / 12;
    QL_REQUIRE(year >= 1901 && year <= 2199,
               "year " << year << " out of bounds. It must be in [1901,2199]");
    const auto month = Month(count % 12 + 1);
    const Day lastDay = Date::endOfMonth(Date(1, month, Year(year))).dayOfMonth();
    return {std::min(date.dayOfMonth(), lastDay), month, Year(year)};
}

Date addUnits(const Date& date, BigInteger count, TimeUnit units) {
    switch (checkedUnits(units)) {
    case Days:
        return addDays(date, count);
    case Weeks:
        return addDays(date, 7 * count);
    case Months:
        return addMonths(date, count);
    default:
        return addMonths(date, 12 * count);
    }
}

Date addBusinessDays(const Calendar& calendar, Date date, Integer count) {
    const BigInteger step = count > 0 ? 1 : -1;
    for (BigInteger left = std::abs(BigInteger(count)); left > 0; --left) {
        do
            date = addDays(date, step);
        while (calendar.isHoliday(date));
    }
    return date;
}

} // namespace

BigInteger serialNumber(const Date& date) {
    // The null date is the library's day 0.
    return date - Date();
}

Date dateFromSerial(BigInteger serial) {
    // Tested here because the library's constructor overflows on a huge number before it tests.
    QL_REQUIRE(serial >= firstSerial && serial <= lastSerial,
               "Date's serial number ("
                   << serial << ") outside allowed range [" << firstSerial << "-" << lastSerial
                   << "], i.e. [" << isoDate(Date::minDate()) << "-" << isoDate(Date::maxDate())
                   << "]");
    return Date(serial);
}

Date checked(const Date& date) {
    return dateFromSerial(serialNumber(date));
}

Date addDays(const Date& date, BigInteger days) {
    return dateFromSerial(serialNumber(date) + bounded(days));
}

Date subtractDays(const Date& date, BigInteger days) {
    return addDays(date, -bounded(days));
}

Date addPeriod(const Date& date, const Period& period) {
    return addUnits(date, period.length(), period.units());
}

Date subtractPeriod(const Date& date, const Period& period) {
    return addUnits(date, -BigInteger(period.length()), period.units());
}

Date nextWeekday(const Date& date, Weekday weekday) {
    const BigInteger ahead = BigInteger(weekday) - date.weekday();
    return addDays(date, ahead < 0 ? ahead + 7 : ahead);
}

bool isLeapYear(Year year) {
    QL_REQUIRE(year >= 1900 && year <= 2200, "year outside valid range");
    return Date::isLeap(year);
}

Date advance(const Calendar& calendar, const Date& date, const Period& period,
             BusinessDayConvention convention, bool endOfMonth) {
    QL_REQUIRE(date != Date(), "null date");
    QL_REQUIRE(!calendar.empty(), "no calendar implementation provided");
    if (period.length() != 0) {
        // The unadjusted date must be in range before any calendar is asked about it.
        addPeriod(date, period);
        if (period.units() == Days)
            return addBusinessDays(calendar, date, period.length());
    }
    return checked(calendar.advance(date, period, convention, endOfMonth));
}

std::vector<Date> advanceAll(const Calendar& calendar, const Date& date,
                             const std::vector<Period>& periods, BusinessDayConvention convention) {
    std::vector<Date> dates;
    dates.reserve(periods.size());
    for (const Period& period : periods)
        dates.push_back(advance(calendar, date, period, convention));
    return dates;
}

Natural checkedSettlementDays(BigInteger days) {
    QL_REQUIRE(days >= 0 && days <= lastSerial - firstSerial,
               "settlement days (" << days << ") out of range");
    return Natural(days);
}

std::vector<Date> holidayList(const Calendar& calendar, const Date& from, const Date& to,
                              bool includeWeekEnds) {
    QL_REQUIRE(from < to,
               "'from' date (" << from << ") must be earlier than 'to' date (" << to << ")");
    return calendar.holidayList(from, to, includeWeekEnds);
}

std::string isoDate(const Date& date) {
    return date == Date() ? "null date" : printed(io::iso_date(date));
}

} // namespace QuantLib
