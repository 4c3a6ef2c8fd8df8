#pragma once

#include <ql/errors.hpp>

namespace QuantLib {

//! What the library says when an empty pointer is used.
inline constexpr auto emptyPointerMessage = "Boost assertion failed: px != 0";

//! The pointer itself. An empty one fails here and now, in the words in which its use would.
template <class Pointer>
const Pointer& notEmpty(const Pointer& pointer) {
    QL_REQUIRE(pointer, emptyPointerMessage);
    return pointer;
}

} // namespace QuantLib
