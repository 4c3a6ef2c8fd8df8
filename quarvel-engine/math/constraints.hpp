#pragma once

#include <ql/math/optimization/constraint.hpp>

#include <string>

namespace QuantLib {

//! "NoConstraint", "PositiveConstraint" or "BoundaryConstraint[0.000000, 1.000000]"; empty for
//! any other constraint.
std::string description(const Constraint& constraint);

} // namespace QuantLib
