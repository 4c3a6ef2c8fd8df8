#include "structured/moment.hpp"

#include <ql/time/daycounters/actualactual.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace QuantLib {

Time timeOnGrid(const TimeGridExt& grid, const Date& date) {
    // A builder may pin a time, such as the last one to a whole number of years, a fraction of a
    // day away from its date's; a date of the grid must still read its own point.
    if (const Size point = grid.closestIndex_Date(date); grid.date_at(point) == date)
        return grid[point];
    return ActualActual(ActualActual::ISDA).yearFraction(grid.refDate(), date);
}

GridPlace placeOfPoint(const TimeGridExt& grid, Size t_pos) {
    if (t_pos >= grid.size())
        throw std::out_of_range("t_pos is out of range");
    return {t_pos};
}

GridPlace placeOfTime(const TimeGridExt& grid, Time t) {
    if (!std::isfinite(t) || t > grid.back())
        throw std::out_of_range("t is out of range");
    const Size point = std::upper_bound(grid.begin() + 1, grid.end(), t) - grid.begin() - 1;
    return {point, point + 1 < grid.size() ? (t - grid[point]) / grid.dt(point) : 0.0};
}

GridPlace placeOfDate(const TimeGridExt& grid, const Date& date) {
    if (date > grid.dates().back())
        return {grid.size() - 1};
    return placeOfTime(grid, std::min(timeOnGrid(grid, date), grid.back()));
}

} // namespace QuantLib
