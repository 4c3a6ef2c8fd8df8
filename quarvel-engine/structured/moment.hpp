#pragma once

#include "time/timegrid.hpp"

#include <tuple>
#include <variant>
#include <vector>

namespace QuantLib {

//! A place on a grid: a point, and the weight of the next point in the line between the two.
struct GridPlace {
    Size point = 0;
    Real weight = 0.0;

    bool operator<(const GridPlace& other) const {
        return std::tie(point, weight) < std::tie(other.point, other.weight);
    }
};

//! Where a tree is valued: on the path, or on a date of the fixing history.
using Moment = std::variant<GridPlace, Date>;
using Moments = std::vector<Moment>;

//! The grid's own time at one of its dates; elsewhere Actual/Actual (ISDA) from its first date.
Time timeOnGrid(const TimeGridExt& grid, const Date& date);

//! These two throw std::out_of_range past the grid. Before it, the first step is extended.
GridPlace placeOfPoint(const TimeGridExt& grid, Size t_pos);
GridPlace placeOfTime(const TimeGridExt& grid, Time t);
//! A date past the grid holds the last point.
GridPlace placeOfDate(const TimeGridExt& grid, const Date& date);

} // namespace QuantLib
