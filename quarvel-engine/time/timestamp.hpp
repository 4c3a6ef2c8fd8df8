#pragma once

#include <string>

namespace QuantLib::timeStamp {

//! The local date and time, as in "20211105.14:03:27".
std::string currentDateTime();

//! Stands for a time stamp that has not been taken yet.
std::string empty_currentDateTime();

} // namespace QuantLib::timeStamp
