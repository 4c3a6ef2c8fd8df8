#include "math/constraints.hpp"

#include <typeinfo>

namespace QuantLib {
namespace {

//! Constraints are passed sliced, so only the implementation tells their kind.
struct ConstraintAccess : Constraint {
    static const std::type_info& kindOf(const Constraint& constraint) {
        const Impl& impl = *(constraint.*&ConstraintAccess::impl_);
        return typeid(impl);
    }
};

} // namespace

std::string description(const Constraint& constraint) {
    const auto isLike = [&](const Constraint& sample) {
        return !constraint.empty() &&
               ConstraintAccess::kindOf(constraint) == ConstraintAccess::kindOf(sample);
    };
    if (isLike(NoConstraint()))
        return "NoConstraint";
    if (isLike(PositiveConstraint()))
        return "PositiveConstraint";
    if (!isLike(BoundaryConstraint(0.0, 0.0)))
        return "";
    const Array one(1, 0.0);
    return "BoundaryConstraint[" + std::to_string(constraint.lowerBound(one)[0]) + ", " +
           std::to_string(constraint.upperBound(one)[0]) + "]";
}

} // namespace QuantLib
