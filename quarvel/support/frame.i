// The rules that hold for every function of the module.

%feature("autodoc", "1");

// SWIG asks for an attribute only to find an object's `this`, and then asks that for its own.
%begin %{
#include "support/conversions.hpp"
#define PyObject_GetAttr wrappedPointer
%}

%{
#include "support/callables.hpp"
#include "support/errors.hpp"
#include "utilities/text.hpp"
#include "utilities/version.hpp"

#include <ql/utilities/null.hpp>

using QuantLib::BigInteger;
using QuantLib::BigNatural;
using QuantLib::Decimal;
using QuantLib::DiscountFactor;
using QuantLib::Integer;
using QuantLib::Natural;
using QuantLib::Rate;
using QuantLib::Real;
using QuantLib::Size;
using QuantLib::Spread;
using QuantLib::Time;
using QuantLib::Volatility;
using QuantLib::printed;

const std::string quarvelVersion = QuantLib::quarvelVersion();

#define SWIG_Python_RaiseOrModifyTypeError(text) \
    SWIG_Python_RaiseOrModifyTypeError(withDeclaredNames(text))

// A binary method answers any failure with NotImplemented, which Python takes for a fault of the
// module (SystemError) while an error is still set. SWIG's overload dispatcher keeps the error of a
// wrong argument count, so NotImplemented is only ever returned with the error cleared.
inline PyObject* pythonNotImplemented() { return Py_NotImplemented; }
inline PyObject* notImplemented() {
    PyErr_Clear();
    return pythonNotImplemented();
}
#undef Py_NotImplemented
#define Py_NotImplemented notImplemented()

// SWIG's own drops the failure to append what is not a pointer object, and dereferences it.
SWIGINTERN PyObject* initShadowInstance(PyObject* args) {
    PyObject* objects[2];
    if (!SWIG_Python_UnpackTuple(args, "swiginit", 2, 2, objects))
        return NULL;
    if (SWIG_Python_GetSwigThis(objects[0]) && !SwigPyObject_Check(objects[1])) {
        PyErr_SetString(PyExc_TypeError, "Attempt to append a non SwigPyObject");
        return NULL;
    }
    return SWIG_Python_InitShadowInstance(args);
}
#define SWIG_Python_InitShadowInstance initShadowInstance
%}

%include <std_string.i>

typedef int Integer;
typedef long BigInteger;
typedef unsigned int Natural;
typedef unsigned long BigNatural;
typedef std::size_t Size;
typedef double Real;
typedef Real Decimal;
typedef Real DiscountFactor;
typedef Real Rate;
typedef Real Spread;
typedef Real Time;
typedef Real Volatility;

// Some parameters are declared, and so appear in messages, under their qualified names.
namespace QuantLib {
typedef double Real;
typedef ::Size Size;
}

// Any int chooses a Size overload, so that -1 is an OverflowError rather than "no such overload".
%typecheck(SWIG_TYPECHECK_INTEGER) Size { $1 = PyLong_Check($input); }

// None as the object of a method would be dereferenced.
%typemap(check, noblock=1) SWIGTYPE* self {
    if (!$1 && refuseNullObject("$symname", "$1_type")) SWIG_fail;
}

// A result never points into its owner, which Python may drop or resize first.
%typemap(out, noblock=1) const SWIGTYPE& {
    $result = SWIG_NewPointerObj(new $*1_ltype(*$1), $descriptor, SWIG_POINTER_OWN);
}

// Turns what the function NAME throws into a Python exception, and runs CHECK ahead of it. This
// guards a function of the library that can be declared as it is; its arguments are arg1, arg2...
%define %precondition(NAME, CHECK...)
%exception NAME {
    try {
        CHECK;
        $action
        PyObserver::deliverNotifications();
    } catch (...) {
        raiseCurrentException();
        SWIG_fail;
    }
}
%enddef

// With no name and no check, it is the translation for every other function.
%precondition(, );

%include "bareresults.i"
%include "holders.i"
%include "sequenceclass.i"
%include "conversions.i"

%rename(__version__) quarvelVersion;
const std::string quarvelVersion;

%inline %{
int nullInt() { return QuantLib::Null<int>(); }
double nullDouble() { return QuantLib::Null<double>(); }
%}
