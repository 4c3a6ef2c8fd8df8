%include <std_vector.i>

// The Python sequence class NAME over a vector of the given element type.
%define %sequence_class(NAME, ELEMENT...)
%precondition(%arg(std::vector<ELEMENT >::front), requireItems(arg1->size()))
%precondition(%arg(std::vector<ELEMENT >::back), requireItems(arg1->size()))
%precondition(%arg(std::vector<ELEMENT >::pop_back), requireItems(arg1->size()))
%template(NAME) std::vector<ELEMENT >;
%enddef
