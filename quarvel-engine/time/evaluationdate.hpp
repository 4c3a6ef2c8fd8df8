#pragma once

#include <ql/time/date.hpp>

namespace QuantLib {

//! The date set last, or today while none is set.
Date evaluationDate();

//! Stores the date without notifying anyone; the null date unsets it.
void setEvaluationDate(const Date& date);

} // namespace QuantLib
