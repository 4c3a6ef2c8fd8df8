#include "calcs/overwrite.hpp"

#include <algorithm>

namespace scenariogenerator {

void OverwriteWrapperCalc::prepare(const TimeGridExt& grid) {
    UnaryWrapperCalc::prepare(grid);
    QL_REQUIRE(start_ >= 0, "start_pos must be positive");
    QL_REQUIRE(!values_.empty(), "vaules is empty");
    QL_REQUIRE(Size(start_) <= grid.size(), "start_pos is greater than timegrid size");
}

void OverwriteWrapperCalc::calculate_path(const Array& path, const TimeGridExt&, Array& out) const {
    std::copy_n(path.begin(), out.size(), out.begin());
    const Size start = std::min(Size(start_), out.size());
    std::copy_n(values_.begin(), std::min(values_.size(), out.size() - start), out.begin() + start);
}

} // namespace scenariogenerator
