"""The forms of the module's low-level functions, read from their docstrings."""

import re
from typing import NamedTuple, Optional

import _quarvel as low
import quarvel as qv

CLASSES = {name: cls for name, cls in vars(qv).items()
           if isinstance(cls, type) and hasattr(low, f"{name}_swigregister")}

UNDOCUMENTED = {"new_Calendar": "Calendar(std::string name)"}

SYNONYMS = {
    "Real": "double Decimal Rate Spread Time Volatility",
    "Integer": "int long BigInteger Natural Size Year size_t ptrdiff_t size_type difference_type",
}
COMMON_NAME = {synonym: name for name, synonyms in SYNONYMS.items() for synonym in synonyms.split()}


class Parameter(NamedTuple):
    type: str
    name: str
    default: Optional[str]


class Signature(NamedTuple):
    function: str
    parameters: tuple
    has_result: bool

    @property
    def is_method(self):
        return bool(self.parameters) and self.parameters[0].name == "self"

    @property
    def required(self):
        return sum(parameter.default is None for parameter in self.parameters)

    def call(self, arguments):
        """The text of a call. A constructor goes through its class, and so gives a proxy."""
        return f"{self.function.removeprefix('new_')}({', '.join(arguments)})"


def parameter_from(text):
    declaration, _, default = text.partition("=")
    kind, _, name = declaration.rpartition(" ")
    kind = re.sub(r"QuantLib::|std::vector<.*>::|unsigned | const| [&*]", "", kind)
    return Parameter(COMMON_NAME.get(kind, kind), name, default or None)


def signatures_of(function):
    docstring = UNDOCUMENTED.get(function) or getattr(low, function).__doc__
    forms = re.findall(r"^\w+\((.*?)\)( -> .*)?$", docstring, re.MULTILINE)
    assert forms, f"{function} has no signature in its docstring"
    return [Signature(function, tuple(map(parameter_from, filter(None, text.split(", ")))),
                      bool(result) or function.startswith("new_")) for text, result in forms]


# The class layer calls the functions that are left out, and nobody else may. They have no
# docstring: an initialiser takes (instance, pointer), a registration the class.
SIGNATURES = {name: signatures_of(name) for name, value in vars(low).items()
              if callable(value) and not name.endswith(("_swigregister", "_swiginit"))}
INITIALISERS = [name for name in vars(low) if name.endswith("_swiginit")]
REGISTRATIONS = [name for name in vars(low) if name.endswith("_swigregister")]


def element_type(kind):
    """What a sequence class holds; None for any other type."""
    if f"{kind}_append" not in SIGNATURES:
        return None
    element = SIGNATURES[f"{kind}_append"][0].parameters[1].type
    plain = {"DoubleVector": "Real", "StrVector": "std::string", "BoolVector": "bool",
             "IntVector": "Integer", "UnsignedIntVector": "Integer"}
    return plain.get(kind, kind.removesuffix("Vector") if element == "value_type" else element)
