#pragma once

#include <ql/money.hpp>

namespace QuantLib {

//! The operand itself; fails, as the conversion type has it, unless it is in the other's currency.
/*! We never convert amounts, where the library's operators would look up an exchange rate. */
const Money& inCurrencyOf(const Money& other, const Money& operand);

//! -1, 0 or 1, for amounts in one currency.
int compare(const Money& left, const Money& right);

} // namespace QuantLib
