// The generated conversion to a vector dereferences an item that it has failed to fetch.
%{
#include "support/conversions.hpp"

#define PySequence_Check isSizedSequence
#define PySequence_GetItem itemOrNone
%}

%include <std_vector.i>

// The generated methods do not notice a slice that they have failed to read.
%typemap(check, noblock=1) PySliceObject* (swig::SwigVar_PyObject plain) {
    plain = plainSlice((PyObject*)$1);
    if (!plain) SWIG_fail;
    $1 = (PySliceObject*)(PyObject*)plain;
}

// They negate a negative position.
%typemap(check) ptrdiff_t i { $1 = std::max($1, -PTRDIFF_MAX); }

// These overloads are chosen over the general templates, to which they forward.
%fragment("SwigPySequence_Base");
%{
namespace swig {

// The general one takes a start beyond the last element for 0.
template <class T>
std::vector<T>* getslice(const std::vector<T>* self, ptrdiff_t i, ptrdiff_t j, Py_ssize_t step) {
    if (step > 0 && i >= ptrdiff_t(self->size()))
        return new std::vector<T>;
    return getslice<std::vector<T>, ptrdiff_t>(self, i, j, step);
}

// The values are a copy, because they may be the sequence itself.
template <class T>
void setslice(std::vector<T>* self, ptrdiff_t i, ptrdiff_t j, Py_ssize_t step,
              std::vector<T> values) {
    setslice<std::vector<T>, ptrdiff_t, std::vector<T>>(self, i, j, step, values);
}

}
%}

// Alone among vectors, that of bools does not test its size, and would allocate nothing.
%precondition(std::vector<bool>::vector(size_type), std::vector<bool>().reserve(arg1))
%precondition(%arg(std::vector<bool>::vector(size_type, value_type)),
              std::vector<bool>().reserve(arg1))

// The Python sequence class NAME over a vector of the given element type.
%define %sequence_class(NAME, ELEMENT...)
%precondition(%arg(std::vector<ELEMENT >::front), requireItems(arg1->size()))
%precondition(%arg(std::vector<ELEMENT >::back), requireItems(arg1->size()))
%precondition(%arg(std::vector<ELEMENT >::pop_back), requireItems(arg1->size()))
%bare_result(std::allocator<ELEMENT >)
%template(NAME) std::vector<ELEMENT >;
%enddef
