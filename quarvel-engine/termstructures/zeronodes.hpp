#pragma once

#include <ql/compounding.hpp>
#include <ql/time/daycounter.hpp>
#include <ql/time/frequency.hpp>

#include <vector>

namespace QuantLib {

//! The checked times and continuously compounded yields of a zero curve's pillars.
struct ZeroNodes {
    //! Times are counted from the origin.
    ZeroNodes(const Date& origin, const std::vector<Date>& dates, std::vector<Rate> rates,
              const DayCounter& dayCounter, Compounding compounding, Frequency frequency);

    std::vector<Time> times;
    std::vector<Rate> yields;
};

} // namespace QuantLib
