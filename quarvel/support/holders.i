// Shared objects reach Python inside holders: the proxy owns one shared pointer, possibly empty.

%{
#include "support/holders.hpp"
#include "utilities/nesting.hpp"

#include <ql/handle.hpp>

using QuantLib::Handle;
using QuantLib::RelinkableHandle;
using QuantLib::nested;
using QuantLib::nestedValue;
%}

// The destructor of a %shared_ptr class must take the holder from its proxy, or both delete it.
// Left to its default, the macro would be published as a constant, which callers expect.
%constant int SHARED_PTR_DISOWN = 0;
#define SHARED_PTR_DISOWN $disown
%include <boost_shared_ptr.i>

// The Python class NAME for a shared pointer to NAME. Declare `class NAME` after it: the holder
// forwards that class's methods.
%define %holder(NAME)
%ignore NAME;
namespace boost {
template <>
class shared_ptr<NAME> {
  public:
    NAME* operator->();
    %extend {
        bool __nonzero__() { return bool(*$self); }
        bool __bool__() { return bool(*$self); }
    }
};
}
%template(NAME) boost::shared_ptr<NAME>;
%enddef

// A holder of something that observers can register with.
%define %observable_holder(NAME)
%extend boost::shared_ptr<NAME> {
    boost::shared_ptr<Observable> asObservable() { return *$self; }
}
%holder(NAME)
%enddef

// Lets a parameter be declared as a holder of QuantLib::NAME, which is how messages then name it.
// Docstrings keep the plain name.
%define %qualified_holder(NAME)
namespace QuantLib {
typedef ::NAME NAME;
}
%typemap(doc, type=#NAME) const boost::shared_ptr<QuantLib::NAME>& ""
%enddef

// Opens the Python class NAME: the holder BASE, known to hold a more specific object. In C++
// POINTER is BASE itself, and methods reach the object through held<T>($self).
//
//     %holder_subclass(SimpleQuote, SimpleQuotePtr, boost::shared_ptr<Quote>) {
//       public:
//         %extend {
//             SimpleQuotePtr(Real value) { return new SimpleQuotePtr(new SimpleQuote(value)); }
//             void setValue(Real value) { held<SimpleQuote>($self)->setValue(value); }
//         }
//     };
%define %holder_subclass(NAME, POINTER, BASE)
%{
using POINTER = BASE;
%}
%rename(NAME) POINTER;
class POINTER : public BASE
%enddef

// Inside %extend: the method NAME without arguments, answered by the held object as a KIND.
%define %held_reader(KIND, RESULT, NAME, QUALIFIER...)
RESULT NAME() QUALIFIER { return held<KIND>($self)->NAME(); }
%enddef

// A class derived from the value type BASE that adds only a constructor without arguments.
%define %plain_subclass(NAME, BASE)
namespace QuantLib {
class NAME : public BASE {};
}
%enddef

template <class T>
class Handle {
  public:
    Handle(const boost::shared_ptr<T>& = boost::shared_ptr<T>());
    boost::shared_ptr<T> operator->();
    %extend {
        bool __nonzero__() { return !$self->empty(); }
        // The link, which also tells of every relinking.
        boost::shared_ptr<Observable> asObservable() { return *$self; }
    }
};

template <class T>
class RelinkableHandle : public Handle<T> {
  public:
    RelinkableHandle(const boost::shared_ptr<T>& = boost::shared_ptr<T>());
    void linkTo(const boost::shared_ptr<T>&);
};

// The Python class NAMEHandle, which forwards the methods of the class NAME declared before it.
%define %handle(NAME)
%template(NAME##Handle) Handle<NAME>;
%enddef

// The same, with __bool__ among the low-level functions too.
%define %testable_handle(NAME)
%extend Handle<NAME> {
    bool __bool__() { return !$self->empty(); }
}
%handle(NAME)
%enddef

// The Python class RelinkableNAMEHandle, after NAMEHandle.
%define %relinkable_handle(NAME)
%template(Relinkable##NAME##Handle) RelinkableHandle<NAME>;
%enddef
