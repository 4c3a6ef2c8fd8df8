// Runs of one instrument over a grid of parameter values.
#pragma once

#include <ql/instrument.hpp>
#include <ql/math/matrix.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! Which parameters a run moves, how, and which result it collects.
/*! In one dimension all parameters move together, and the result is one column. In two, the first
    parameter runs down the rows and the second along the columns.
*/
struct CalculateManyParameter {
    CalculateManyParameter(std::vector<std::string> parameterNames,
                           std::vector<std::string> operands, std::vector<std::vector<Real>> values,
                           std::string resultName, Size dimension);

    const std::vector<std::string> parameterNames, operands;
    const std::vector<std::vector<Real>> values;
    const std::string resultName;
    const Size dimension;
};

//! An engine that can run its instrument over a grid.
class PortfolioCalculateMany {
  public:
    virtual ~PortfolioCalculateMany() = default;
    virtual Matrix calculateMany(const Instrument& instrument,
                                 const CalculateManyParameter& parameter) const = 0;
};

} // namespace QuantLib
