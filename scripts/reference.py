"""Prints docs/reference.md from the docstrings of the built module."""

import inspect
import re

import _quarvel
import quarvel

INTRODUCTION = """\
# Reference

Written by `make reference` from the module's docstrings. A method `m` of class `C` is the
low-level function `_quarvel.C_m`, and its constructor is `_quarvel.new_C`.
"""


def signatures(function, prefix=""):
    lines = (function.__doc__ or "").strip().splitlines()
    return [re.sub(r"\b(std|QuantLib)::| const &", "", line).removeprefix(prefix) for line in lines]


def constants(owner):
    return [name for name, value in vars(owner).items() if type(value) is int]


def section(title, lines, remark=""):
    print(f"\n## {title}")
    if remark:
        print(f"\n{remark}")
    if lines:
        print("", *(f"    {line}" for line in lines), sep="\n")


def describe(cls):
    name = cls.__name__
    lines = []
    if constructor := getattr(_quarvel, f"new_{name}", None):
        lines += [line.removesuffix(f" -> {name}") for line in signatures(constructor, "new_")]
    for member in vars(cls):
        if inspect.isbuiltin(method := getattr(_quarvel, f"{name}_{member}", None)):
            lines += [line.replace(f"{name} self", "self")
                      for line in signatures(method, name + "_")]
    remarks = [f"Extends [{base.__name__}](#{base.__name__.lower()})."
               for base in cls.__bases__ if base is not object]
    if names := constants(cls):
        remarks.append(f"Constants: {', '.join(names)}.")
    section(name, lines, " ".join(remarks))


classes = {name: value for name, value in vars(quarvel).items()
           if inspect.isclass(value) and hasattr(_quarvel, f"{name}_swigregister")}
del classes["SwigPyIterator"]
sequences = [name for name, cls in classes.items() if hasattr(cls, "pop_back")]
functions = [getattr(_quarvel, name) for name, value in vars(quarvel).items()
             if inspect.isfunction(value) and hasattr(_quarvel, name)]

print(INTRODUCTION, end="")
section("Constants", [], ", ".join(constants(quarvel)) + ".")
section("Functions", [line for function in functions for line in signatures(function)])
section("Sequences", [],
        "These behave like lists, and a list or tuple will do in their place: "
        + ", ".join(sequences) + ".")
for name, cls in classes.items():
    if name not in sequences:
        describe(cls)
