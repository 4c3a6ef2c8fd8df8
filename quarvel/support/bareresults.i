// A result whose type has no Python class is a bare pointer object, which would never be freed:
// SWIG finds a destructor only through the class.

%{
//! Owns the value. Its type record is a copy with a destructor; records match by their names.
template <class T>
PyObject* bareOwner(T* value, const swig_type_info* shared) {
    static PyMethodDef destructor = {"destroy", [](PyObject*, PyObject* owner) {
        delete static_cast<T*>(reinterpret_cast<SwigPyObject*>(owner)->ptr);
        return SWIG_Py_Void();
    }, METH_O, nullptr};
    static SwigPyClientData client{};
    static swig_type_info type = *shared;

    if (!client.destroy)
        client.destroy = PyCFunction_New(&destructor, nullptr);
    type.clientdata = &client;
    return client.destroy ? SwigPyObject_New(value, &type, SWIG_POINTER_OWN) : nullptr;
}
%}

%define %bare_result(TYPE...)
%typemap(out, noblock=1) TYPE { $result = bareOwner(new $1_ltype($1), $&descriptor); }
%typemap(out, noblock=1) const TYPE& { $result = bareOwner(new $*1_ltype(*$1), $descriptor); }
%enddef
