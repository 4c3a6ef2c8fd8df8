#include "support/conversions.hpp"

#include <algorithm>
#include <cstring>
#include <new>

using QuantLib::Array;
using QuantLib::Matrix;
using QuantLib::Real;
using QuantLib::Size;

namespace {

Size lengthOf(PyObject* items) {
    return PySequence_Fast_GET_SIZE(items);
}

PyObject* itemOf(PyObject* items, Size index) {
    return PySequence_Fast_GET_ITEM(items, index);
}

//! Copies the items out as numbers; returns the first item that is none, or null.
PyObject* copyNumbers(PyObject* items, Real* out) {
    for (Size i = 0; i < lengthOf(items); ++i) {
        PyObject* item = itemOf(items, i);
        int overflow = 0;
        if (PyFloat_Check(item))
            out[i] = PyFloat_AS_DOUBLE(item);
        else if (PyLong_Check(item))
            out[i] = Real(PyLong_AsLongLongAndOverflow(item, &overflow));
        else
            return item;
        if (overflow != 0)
            return item;
    }
    return nullptr;
}

MatrixExtraction malformed(const char* message) {
    PyErr_SetString(PyExc_TypeError, message);
    return MatrixExtraction::Malformed;
}

} // namespace

bool isListOrTuple(PyObject* source) {
    return PyList_Check(source) || PyTuple_Check(source);
}

bool looksLikeArray(PyObject* source) {
    return isListOrTuple(source) && (lengthOf(source) == 0 || PyNumber_Check(itemOf(source, 0)));
}

// Conversions run ahead of the wrapper's error translation, so they must not throw.
bool extractArray(PyObject* source, Array* target) try {
    if (!isListOrTuple(source))
        return false;
    *target = Array(lengthOf(source));
    return copyNumbers(source, target->begin()) == nullptr;
} catch (const std::bad_alloc&) {
    return false;
}

MatrixExtraction extractMatrix(PyObject* source, Matrix* target) try {
    if (!isListOrTuple(source))
        return MatrixExtraction::NoMatrix;

    *target = Matrix();
    for (Size i = 0; i < lengthOf(source); ++i) {
        PyObject* row = itemOf(source, i);
        if (!isListOrTuple(row))
            return malformed("Matrix expected");
        if (i == 0)
            *target = Matrix(lengthOf(source), lengthOf(row));
        if (lengthOf(row) != target->columns())
            return malformed("Matrix must have equal-length rows");
        if (PyObject* odd = copyNumbers(row, target->row_begin(i)))
            return PyLong_Check(odd) ? MatrixExtraction::NoMatrix : malformed("doubles expected");
    }
    return MatrixExtraction::Done;
} catch (const std::bad_alloc&) {
    PyErr_NoMemory();
    return MatrixExtraction::Malformed;
}

bool isSizedSequence(PyObject* source) {
    if (PySequence_Check(source) == 0)
        return false;
    if (PySequence_Size(source) >= 0)
        return true;
    PyErr_Clear();
    return false;
}

PyObject* itemOrNone(PyObject* sequence, Py_ssize_t index) {
    if (PyObject* item = PySequence_GetItem(sequence, index))
        return item;
    PyErr_Clear();
    Py_RETURN_NONE;
}

PyObject* wrappedPointer(PyObject* source, PyObject* attribute) {
    PyObject* link = PyObject_GetAttr(source, attribute);
    for (int linksLeft = 100; link != nullptr; --linksLeft) {
        if (std::strcmp(Py_TYPE(link)->tp_name, "SwigPyObject") == 0)
            break;
        Py_SETREF(link, linksLeft > 0 ? PyObject_GetAttr(link, attribute) : nullptr);
    }
    return link;
}

PyObject* plainSlice(PyObject* slice) {
    Py_ssize_t start = 0, stop = 0, step = 0;
    if (PySlice_Unpack(slice, &start, &stop, &step) < 0)
        return nullptr;
    constexpr Py_ssize_t longestStep = PY_SSIZE_T_MAX / 2;
    return PyObject_CallFunction(reinterpret_cast<PyObject*>(&PySlice_Type), "nnn", start, stop,
                                 std::clamp(step, -longestStep, longestStep));
}
