#pragma once

#include <ql/math/array.hpp>

#include <sstream>
#include <string>

namespace QuantLib {

std::string upperCased(std::string text);
std::string lowerCased(std::string text);

//! What the value's stream output writes.
template <class T>
std::string printed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

namespace io {

//! Reads the whole text as one number, where the library's to_integer stops at the first oddity.
Integer to_whole_integer(const std::string& text);
Real to_double(const std::string& text);
bool to_boolean(const std::string& text);

//! Each element with six decimals and a closing bar: "1.500000|2.000000|".
std::string array_print(const Array& values);

} // namespace io
} // namespace QuantLib
