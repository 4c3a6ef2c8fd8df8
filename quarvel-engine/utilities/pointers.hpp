#pragma once

#include <ql/errors.hpp>

namespace QuantLib {

//! The pointer itself. An empty one fails here and now, in the words in which its use would.
template <class Pointer>
const Pointer& notEmpty(const Pointer& pointer) {
    QL_REQUIRE(pointer, "Boost assertion failed: px != 0");
    return pointer;
}

} // namespace QuantLib
