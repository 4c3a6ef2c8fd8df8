#include "instruments/calculatemany.hpp"

#include <utility>

namespace QuantLib {

CalculateManyParameter::CalculateManyParameter(std::vector<std::string> names,
                                               std::vector<std::string> operations,
                                               std::vector<std::vector<Real>> valueLists,
                                               std::string result, Size dimensions)
: parameterNames(std::move(names)), operands(std::move(operations)), values(std::move(valueLists)),
  resultName(std::move(result)), dimension(dimensions) {
    QL_REQUIRE(!parameterNames.empty(), "parameterNames is empty");
    QL_REQUIRE(!operands.empty(), "operands is empty");
    QL_REQUIRE(!values.empty(), "values is empty");
    QL_REQUIRE(parameterNames.size() == operands.size(), "parameterNames size("
                                                             << parameterNames.size()
                                                             << ") must be equal to operands size("
                                                             << operands.size() << ")");
    QL_REQUIRE(!resultName.empty(), "resultName is empty");
    QL_REQUIRE(dimension == 1 || dimension == 2, "dimension is only 1 or 2");
}

} // namespace QuantLib
