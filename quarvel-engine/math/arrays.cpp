#include "math/arrays.hpp"

#include "utilities/positions.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace QuantLib {
namespace {

BigInteger fromStart(const Array& array, Integer position) {
    return position < 0 ? position + BigInteger(array.size()) : position;
}

//! The slice's start and length; the length is negative when its bounds are reversed.
std::pair<BigInteger, BigInteger> extent(const Array& array, Integer first, Integer last) {
    const BigInteger start = std::max<BigInteger>(fromStart(array, first), 0);
    const BigInteger end = std::min(fromStart(array, last), BigInteger(array.size()));
    return {start, end - start};
}

} // namespace

Real& element(Array& array, Integer position) {
    return array[checkedIndex(position, array.size(), "array index out of range")];
}

Array slice(const Array& array, Integer first, Integer last) {
    const auto [start, length] = extent(array, first, last);
    return length > 0 ? Array(array.begin() + start, array.begin() + start + length) : Array();
}

Array fitted(const Array& array, Size size) {
    Array result(size, 0.0);
    std::copy_n(array.begin(), std::min(array.size(), size), result.begin());
    return result;
}

void assignSlice(Array& array, Integer first, Integer last, const Array& values) {
    const auto [start, length] = extent(array, first, last);
    QL_REQUIRE(length == BigInteger(values.size()), "arrays are not resizable");
    std::copy(values.begin(), values.end(), array.begin() + start);
}

std::string joinedNumbers(const Real* begin, const Real* end, const std::string& separator) {
    std::ostringstream out;
    for (const Real* number = begin; number != end; ++number) {
        // The sign bit of a NaN means nothing, yet would print as "-nan".
        out << (number == begin ? "" : separator)
            << (std::isnan(*number) ? std::abs(*number) : *number);
    }
    return out.str();
}

std::string arrayText(const Array& array) {
    return "[ " + joinedNumbers(array.begin(), array.end(), "; ") + " ]";
}

} // namespace QuantLib
