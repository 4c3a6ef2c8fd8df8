#pragma once

#include <ql/time/period.hpp>

#include <iosfwd>
#include <string>

namespace QuantLib {

//! A range of tenors, used as a bucket for shocks and sensitivities.
class PeriodInterval {
  public:
    PeriodInterval() = default;
    //! From 0 days to the given period.
    explicit PeriodInterval(Period end, bool includeEnd = true);
    explicit PeriodInterval(const std::string& end, bool includeEnd = true);
    PeriodInterval(Period start, Period end, bool includeStart = true, bool includeEnd = true);
    PeriodInterval(const std::string& start, const std::string& end, bool includeStart = true,
                   bool includeEnd = false);

    //! Whether the tenor lies in the range.
    bool check(const Period& period) const;

    Period startPeriod;
    Period endPeriod;
    bool includeStartPeriod = true;
    bool includeEndPeriod = true;
};

//! Every tenor up to 150 years.
class WholePeriodInterval : public PeriodInterval {
  public:
    WholePeriodInterval() : PeriodInterval(Period(150, Years)) {}
};

//! Writes "[3M,1Y)".
std::ostream& operator<<(std::ostream& out, const PeriodInterval& interval);

} // namespace QuantLib
