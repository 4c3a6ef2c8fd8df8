#include "models/equilibriumratemodel.hpp"

namespace scenariogenerator {

void EquilibriumRateModel::analytic_value(Array& out, const TimeGridExt& grid, int) const {
    for (Size i = 0; i < grid.size(); ++i) {
        const Real decay = std::exp(-alpha() * grid[i]);
        out[i] = r0() * decay + longterm() * (1.0 - decay);
    }
}

} // namespace scenariogenerator
