// Python lists and tuples as the library's Array and Matrix; sequences and slices read safely.
#pragma once

#include <Python.h>

#include <ql/math/matrix.hpp>

bool isListOrTuple(PyObject* source);

//! The quick test that chooses an overload: a list or tuple that is empty or starts with a number.
bool looksLikeArray(PyObject* source);

//! Fills the target from a list or tuple of floats and 64-bit ints; false for anything else.
bool extractArray(PyObject* source, QuantLib::Array* target);

enum class MatrixExtraction {
    Done,
    NoMatrix, //!< no list or tuple, or it holds an int beyond 64 bits; no Python error is set
    Malformed //!< a Python error says what is wrong
};

//! Fills the target from a list or tuple of rows of equal length.
MatrixExtraction extractMatrix(PyObject* source, QuantLib::Matrix* target);

//! Whether the object is a sequence that has a length, as a 0-dimensional NumPy array has not.
bool isSizedSequence(PyObject* source);

//! A new reference to the item, or to None, which converts to no element, if there is none.
PyObject* itemOrNone(PyObject* sequence, Py_ssize_t index);

//! A new reference to the SWIG pointer that following the attribute leads to, or null.
/*! It gives up on a chain without end, as a mock object has. */
PyObject* wrappedPointer(PyObject* source, PyObject* attribute);

//! A new slice of the same elements, made of ints that can be added without overflow.
/*! Null, with a Python error set, for a step of 0 or a part that is no index. */
PyObject* plainSlice(PyObject* slice);
