#pragma once

#include <cstddef>

//! Sets the Python exception for the C++ exception being handled; call it from a catch block.
void raiseCurrentException();

//! Sets the ValueError for None as a method's object. Destructors accept None: returns false.
bool refuseNullObject(const char* function, const char* type);

//! Throws std::out_of_range for an empty sequence.
void requireItems(std::size_t count);
