#pragma once

#include <ql/time/schedule.hpp>

namespace QuantLib {

//! A schedule from a start date and a length, in whole intervals, forward or backward.
/*! There is no stub and every period counts as regular. The stepped dates stay unadjusted: the
    calendar fixes the termination date, and drops a date that falls on its neighbour's business
    day. */
class ScheduleExt : public Schedule {
  public:
    ScheduleExt(const Date& effectiveDate, const Period& endTenor, const Period& intervalTenor,
                const Calendar& calendar, BusinessDayConvention convention,
                DateGeneration::Rule rule);

    const Period& endTenor() const { return endTenor_; }

  private:
    Period endTenor_;
};

} // namespace QuantLib
