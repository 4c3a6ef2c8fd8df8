#pragma once

#include <ql/math/array.hpp>

namespace QuantLib {

//! Replaces each value by its exponential, to a unit in the last place and several at a time.
void exponentiate(Array& values);

} // namespace QuantLib
