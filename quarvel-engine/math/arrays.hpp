// Elements and slices of an array, with negative positions counted from its end.
#pragma once

#include <ql/math/array.hpp>

#include <string>

namespace QuantLib {

//! Throws std::out_of_range for a position outside the array.
Real& element(Array& array, Integer position);

//! The elements from first up to last; bounds outside the array are brought in.
Array slice(const Array& array, Integer first, Integer last);

//! The array cut to the size, or padded to it with zeros.
Array fitted(const Array& array, Size size);

//! Overwrites a slice with as many values.
void assignSlice(Array& array, Integer first, Integer last, const Array& values);

//! The numbers to six significant digits, with the separator between them.
std::string joinedNumbers(const Real* begin, const Real* end, const std::string& separator);

//! "[ 1; 2.5; -3 ]"
std::string arrayText(const Array& array);

} // namespace QuantLib
