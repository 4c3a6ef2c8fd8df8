#pragma once

#include <ql/time/period.hpp>

#include <string>

namespace QuantLib {

//! The unit itself; fails for any but days, weeks, months and years.
TimeUnit checkedUnits(TimeUnit units);

//! The period with days folded into weeks and months into years: "1W3D", "1Y6M".
std::string shortPeriod(const Period& period);

//! The period in years, at 12 months, 52 weeks or 365 days a year; 14 days are two weeks.
Time yearFraction(const Period& period);

//! Fails where the length would overflow.
Period multiplied(const Period& period, Integer factor);

//! The library's sum, "1Y" and "6M" making "18M"; fails where the length would overflow.
Period added(const Period& left, const Period& right);

//! -1, 0 or 1; fails where the order depends on the month or year, as for 1M and 30D.
int compare(const Period& left, const Period& right);

} // namespace QuantLib
