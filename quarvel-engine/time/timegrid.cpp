#include "time/timegrid.hpp"

#include "utilities/positions.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <stdexcept>

namespace QuantLib {
namespace {

TimeGrid equalSteps(Time end, Size steps) {
    QL_REQUIRE(end > 0.0, "negative times not allowed");
    QL_REQUIRE(steps > 0, "at least one step required");
    return TimeGrid(end, steps);
}

TimeGrid through(const std::vector<Time>& times) {
    for (Time t : times)
        QL_REQUIRE(std::isfinite(t), "times must be finite");
    return {times.begin(), times.end()};
}

constexpr const char* noSuchPosition = "time-grid index out of range";

} // namespace

TimeGridExt::TimeGridExt(Time end, Size steps) : TimeGrid(equalSteps(end, steps)) {}

TimeGridExt::TimeGridExt(const std::vector<Time>& times, std::vector<Date> dates)
: TimeGrid(through(times)), dates_(std::move(dates)) {}

std::vector<Time> TimeGridExt::dts() const {
    std::vector<Time> lengths(steps());
    for (Size i = 0; i < lengths.size(); ++i)
        lengths[i] = dt(i);
    return lengths;
}

const Date& TimeGridExt::date_at(Size i) const {
    if (i >= dates_.size())
        throw std::out_of_range("vector");
    return dates_[i];
}

Size TimeGridExt::index(Time t) const {
    QL_REQUIRE(!empty(), "time grid is empty");
    // The library finds infinity close to every time, and reads before its first node for NaN.
    QL_REQUIRE(std::isfinite(t),
               "using inadequate time grid: all nodes are "
                   << (t > 0.0 ? "earlier" : "later") << " than the required time t = " << t << " ("
                   << (t > 0.0 ? "latest" : "earliest") << " node is t1 = " << std::setprecision(12)
                   << (t > 0.0 ? back() : front()) << ")");
    return TimeGrid::index(t);
}

Size TimeGridExt::closestIndex(Time t, Integer direction) const {
    if (direction != 1 && direction != -1)
        return TimeGrid::closestIndex(t);
    const Size next = std::lower_bound(begin(), end(), t) - begin();
    if (next == 0)
        return 0;
    return direction == 1 && next < size() ? next : next - 1;
}

Size TimeGridExt::closestIndex_Date(const Date& date) const {
    const Size next = std::lower_bound(dates_.begin(), dates_.end(), date) - dates_.begin();
    if (next == 0)
        return 0;
    if (next == dates_.size())
        return size() - 1;
    return date - dates_[next - 1] > dates_[next] - date ? next : next - 1;
}

Time TimeGridExt::closestTime(Time t) const {
    QL_REQUIRE(!empty(), "time grid is empty");
    return TimeGrid::closestTime(t);
}

Time TimeGridExt::timeAt(Integer position) const {
    return (*this)[checkedIndex(position, size(), noSuchPosition)];
}

Time TimeGridExt::stepAt(Integer position) const {
    return dt(checkedIndex(position, steps(), noSuchPosition));
}

} // namespace QuantLib
