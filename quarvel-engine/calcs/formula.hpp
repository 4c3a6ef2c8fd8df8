#pragma once

#include "models/types.hpp"

namespace scenariogenerator {

//! One of the formulas among which a calc chooses by name.
template <class... Inputs>
struct IFormula {
    virtual ~IFormula() = default;
    //! Writes every element of `out`, which is no longer than any input.
    virtual void impl_calc(const Inputs&... inputs, const TimeGridExt& grid, Array& out) const = 0;
};

} // namespace scenariogenerator
