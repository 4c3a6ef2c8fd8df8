#pragma once

#include <ql/time/date.hpp>
#include <ql/timegrid.hpp>

#include <vector>

namespace QuantLib {

//! A time grid whose points carry dates. Path and MultiPath keep only the library's part of it.
class TimeGridExt : public TimeGrid {
  public:
    TimeGridExt() = default;
    //! Equal steps from 0 to the end, without dates.
    TimeGridExt(Time end, Size steps);
    //! The times are sorted, merged and led by 0; the dates are kept as they are given.
    TimeGridExt(const std::vector<Time>& times, std::vector<Date> dates);
    template <class Iterator>
    TimeGridExt(Iterator begin, Iterator end, std::vector<Date> dates)
    : TimeGridExt(std::vector<Time>(begin, end), std::move(dates)) {}

    //! Copies: inside a loop, use operator[] and dt.
    std::vector<Time> times() const { return {begin(), end()}; }
    std::vector<Time> dts() const;

    const std::vector<Date>& dates() const { return dates_; }
    //! Throws std::out_of_range past the last date.
    const Date& date_at(Size i) const;
    const Date& refDate() const { return date_at(0); }

    //! The point that lies at t; fails if there is none.
    Size index(Time t) const;
    //! Direction 1 gives the first point at or after t, -1 the last before it, any other the
    //! nearest, a tie going to the earlier. Outside the grid it is the nearer end.
    Size closestIndex(Time t, Integer direction = 0) const;
    //! The point with the nearest date, a tie going to the earlier.
    Size closestIndex_Date(const Date& date) const;
    Time closestTime(Time t) const;

    //! A time and a step, with negative positions counted from the end; throw std::out_of_range.
    Time timeAt(Integer position) const;
    Time stepAt(Integer position) const;

  private:
    Size steps() const { return empty() ? 0 : size() - 1; }

    std::vector<Date> dates_;
};

} // namespace QuantLib
