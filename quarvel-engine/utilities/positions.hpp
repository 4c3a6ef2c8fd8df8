#pragma once

#include <ql/types.hpp>

#include <stdexcept>

namespace QuantLib {

//! The index among that many items, a negative position being counted from the end.
/*! Outside them it throws std::out_of_range with the complaint. */
inline Size checkedIndex(Integer position, Size count, const char* complaint) {
    const BigInteger index = position < 0 ? BigInteger(count) + position : position;
    if (index < 0 || index >= BigInteger(count))
        throw std::out_of_range(complaint);
    return index;
}

} // namespace QuantLib
