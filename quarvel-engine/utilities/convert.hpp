// Lenient conversions of text: no name is an error. Names are read in any letter case.
#pragma once

#include <ql/math/randomnumbers/sobolrsg.hpp>

#include <string>
#include <vector>

namespace Convert {

std::string boolenToString(bool value);
//! True only for "true" and "t".
bool stringToBoolean(const std::string& text);
//! False only for "nouse", "nousing", "false" and "f".
bool usingToBoolean(const std::string& text);

//! Jaeckel's for an unknown name.
QuantLib::SobolRsg::DirectionIntegers stringToSobolDI(const std::string& text);

std::string string_join(const std::vector<std::string>& texts, const std::string& separator);

} // namespace Convert
