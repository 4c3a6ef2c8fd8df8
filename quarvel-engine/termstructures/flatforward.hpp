#pragma once

#include "termstructures/yieldtermstructure.hpp"

#include <ql/termstructures/yield/flatforward.hpp>

namespace QuantLib {

//! The library's flat curve, with a calendar to report.
class FlatForwardExt : public Extended<FlatForward> {
  public:
    FlatForwardExt(const Date& referenceDate, const Calendar& calendar, Rate forward,
                   const DayCounter& dayCounter, Compounding compounding = Continuous,
                   Frequency frequency = Annual)
    : Extended(referenceDate, forward, dayCounter, compounding, frequency) {
        calendar_ = calendar;
    }
};

} // namespace QuantLib
