#include "calcs/shift.hpp"

#include <algorithm>
#include <cstdint>

namespace scenariogenerator {

void ShiftWrapperCalc::prepare(const TimeGridExt& grid) {
    UnaryWrapperCalc::prepare(grid);
    stepsWithin(grid.size());
}

void ShiftWrapperCalc::calculate_path(const Array& path, const TimeGridExt&, Array& out) const {
    const Size steps = stepsWithin(out.size()), kept = out.size() - steps;
    const auto fillFrom = [&](Size first) {
        const bool given = fillValue_ != QuantLib::Null<Real>();
        std::fill_n(out.begin() + first, steps, given ? fillValue_ : path[first]);
    };

    if (shift_ >= 0) {
        fillFrom(0);
        std::copy_n(path.begin(), kept, out.begin() + steps);
    } else {
        std::copy_n(path.begin() + steps, kept, out.begin());
        fillFrom(kept);
    }
}

Size ShiftWrapperCalc::stepsWithin(Size points) const {
    const auto steps = Size(std::abs(std::int64_t(shift_)));
    QL_REQUIRE(steps < points,
               "shift(" << shift_ << ") is greater than timegrid size(" << points << ")");
    return steps;
}

} // namespace scenariogenerator
