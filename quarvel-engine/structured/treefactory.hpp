// Builds the nodes that are chosen by a name. Names are compared exactly.
#pragma once

#include "structured/conditionmc.hpp"
#include "structured/payoffmc.hpp"

#include <string>
#include <vector>

namespace QuantLib {

//! "minimum", "maximum" or "average".
SharedPayoff MakeDatesFunctionPayoffMC(const SharedPayoff& po, const std::vector<Date>& dates,
                                       const std::string& func_name);
SharedPayoff MakeBetweenDatesFunctionPayoffMC(const SharedPayoff& po, const Date& startDate,
                                              const Date& endDate, const std::string& func_name);

//! "min" or "max".
SharedPayoff MakeBinaryFunctionPayoffMC(const SharedPayoff& po1, const SharedPayoff& po2,
                                        const std::string& func_name);

//! "&&" or "and", "||" or "or".
SharedCondition MakeDatesConditionMC(const SharedCondition& condition,
                                     const std::vector<Date>& dates, const std::string& operand);

//! "<", "<=", "==", "!=", ">", ">=", or "lt", "le", "eq", "ne", "gt", "ge".
SharedCondition MakeRelationalConditionMC(const SharedPayoff& po1, const std::string& operand,
                                          const SharedPayoff& po2);

} // namespace QuantLib
