#pragma once

#include <cstddef>

//! Sets the Python exception for the C++ exception being handled; call it from a catch block.
void raiseCurrentException();

//! Sets the ValueError for None as a method's object. Destructors accept None: returns false.
bool refuseNullObject(const char* function, const char* type);

//! As above, with the RuntimeError of an empty holder.
bool refuseEmptyObject(const char* function);

//! An overload failure's text with impliedRate under its declared name; valid until the next.
/*! SWIG lists the shortest form of a static method added by %extend as "A::A_f__SWIG_1(...)".
    For BondFunctions and CashFlows that is the text that callers know, and it stays.
*/
const char* withDeclaredNames(const char* text);

//! Throws std::out_of_range for an empty sequence.
void requireItems(std::size_t count);
