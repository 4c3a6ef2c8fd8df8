// Wherever an Array or a Matrix is read, a list or tuple will do.

%{
#include "support/conversions.hpp"

using QuantLib::Array;
using QuantLib::Matrix;
%}

// Points `source` at the wrapped TYPE that the argument holds, or raises a TypeError.
%define %unwrap_or_fail(TYPE, MESSAGE)
    if (!SWIG_IsOK(SWIG_ConvertPtr($input, (void**)&source, $descriptor(TYPE*),
                                   SWIG_POINTER_NO_NULL)))
        SWIG_exception_fail(SWIG_TypeError, MESSAGE);
%enddef

%define %argument_text "in method '$symname', argument $argnum of type '$type'" %enddef

%define %array_argument(PARAMETER, VALUE)
%typemap(in) PARAMETER (Array converted) {
    Array* source = &converted;
    if (!extractArray($input, source))
        %unwrap_or_fail(Array, %argument_text)
    $1 = VALUE;
}
%enddef

%define %matrix_argument(PARAMETER, VALUE, MESSAGE)
%typemap(in) PARAMETER (Matrix converted) {
    Matrix* source = &converted;
    const MatrixExtraction outcome = extractMatrix($input, source);
    if (outcome == MatrixExtraction::Malformed) {
        // Not SWIG_fail, which in an operator would turn the TypeError into NotImplemented.
        $cleanup
        return NULL;
    }
    if (outcome == MatrixExtraction::NoMatrix)
        %unwrap_or_fail(Matrix, MESSAGE)
    $1 = VALUE;
}
%enddef

%array_argument(Array, *source)
%array_argument(const Array&, source)
%matrix_argument(Matrix, *source, %argument_text)
%matrix_argument(const Matrix&, source, %argument_text)

// For the parameters that answer any other object with "Matrix expected":
//     %apply const Matrix& EXPECTED { const Matrix& corr };
%matrix_argument(Matrix EXPECTED, *source, "Matrix expected")
%matrix_argument(const Matrix& EXPECTED, source, "Matrix expected")

// Numbers and vectors are tried first, then arrays, then matrices.
%typecheck(1090) Array, const Array& {
    $1 = looksLikeArray($input) || SWIG_IsOK(SWIG_ConvertPtr($input, 0, $descriptor(Array*), 0));
}
%typecheck(1091) Matrix, const Matrix& {
    $1 = isListOrTuple($input) || SWIG_IsOK(SWIG_ConvertPtr($input, 0, $descriptor(Matrix*), 0));
}
