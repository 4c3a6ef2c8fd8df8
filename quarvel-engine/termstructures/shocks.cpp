#include "termstructures/shocks.hpp"

#include <ql/errors.hpp>

#include <algorithm>
#include <functional>

namespace QuantLib {
namespace {

std::function<Real(Real, Real)> operationOf(const std::string& type) {
    if (type == "ADD" || type == "ADDITION")
        return std::plus<>();
    if (type == "MUL" || type == "MULT" || type == "MULTI" || type == "MULTIPLE")
        return std::multiplies<>();
    if (type == "OVERWRITE" || type == "CUSTOM" || type == "CUS")
        return [](Real, Real shock) { return shock; };
    QL_FAIL("unknown internal shock calculation type : " << type);
}

} // namespace

std::vector<Real> shocked(std::vector<Real> values, const std::string& shockType,
                          const std::vector<Real>& shocks) {
    const auto operation = operationOf(shockType);
    for (Size i = 0; i < std::min(values.size(), shocks.size()); ++i)
        values[i] = operation(values[i], shocks[i]);
    return values;
}

} // namespace QuantLib
