"""Calls the low-level functions with hostile arguments, and prints each call that crashes or hangs.

    python3 tests/hostile.py [pattern of function names]
"""

import ctypes
import functools
import itertools
import mmap
import multiprocessing
import os
import re
import resource
import signal
import sys
import tempfile

import samples
from samples import ENUMERATIONS, HOSTILE, USES, VALID, VALID_BY_NAME, WRONG_TYPES
from signatures import CLASSES, INITIALISERS, REGISTRATIONS, SIGNATURES, element_type

SANITIZED = "libasan" in os.environ.get("LD_PRELOAD", "")

# Of processor time, for one call and the uses of its result: a busy machine changes nothing.
SECONDS = 60
MEMORY = 128 << 20
FILE_SIZE = 1 << 18
GROUPS = 48

# Any other exception is a fault of the module (SystemError) or of the samples (NameError).
REFUSALS = (RuntimeError, TypeError, ValueError, IndexError, OverflowError, MemoryError,
            AttributeError, StopIteration)
RAISED = 3
OUTCOMES = {RAISED: "raises what it should not", -signal.SIGPROF: "hangs"}


# The arguments

def found(patterns, text):
    return next((pattern for pattern in patterns if re.search(pattern, text)), None)


def enumeration(kind):
    return next((ends for name, ends in ENUMERATIONS.items()
                 if kind not in CLASSES and kind.endswith(name)), None)


def constructors(kind):
    return SIGNATURES.get(f"new_{kind}", [])


@functools.cache
def valid_of_type(kind):
    if kind in VALID:
        return VALID[kind]
    if enumeration(kind):
        return str(enumeration(kind)[0])
    if element_type(kind):
        return f"[{valid_of_type(element_type(kind))}] * 3"
    assert constructors(kind), f"samples.py has no valid {kind}"
    return plain_call(min(constructors(kind), key=lambda form: not form.parameters))


def type_of(signature, parameter):
    if parameter.type == "value_type":
        return element_type(signature.function.removeprefix("new_").split("_")[0])
    return parameter.type


def valid_values(signature, parameter):
    """The usual value comes first."""
    kind = type_of(signature, parameter)
    by_name = VALID_BY_NAME.get(kind, {})
    pattern = found(by_name, f"{signature.function}.{parameter.name}")
    values = [valid_of_type(kind)] if pattern is None else by_name[pattern]
    default = re.sub(r"std::vector<.*>\(\)", "[]", parameter.default or "")
    return [default, *values] if re.fullmatch(r"Date\(\)|\[\]|[\d.e-]+", default) else values


def as_passed(signature, parameter, value):
    """A list will do for a sequence, except as the object of a method or where it is changed."""
    needs_class = parameter.name in ("self", "helpers") or signature.function.endswith("_swap")
    if needs_class and value.startswith(("[", "list(")) and parameter.type in CLASSES:
        return f"{parameter.type}({value})"
    return value


@functools.cache
def plain_arguments(signature):
    return [as_passed(signature, parameter, valid_values(signature, parameter)[0])
            for parameter in signature.parameters]


def plain_call(signature):
    return signature.call(plain_arguments(signature)[:max(signature.required, 1)])


@functools.cache
def kinds_of(kind):
    """An object from each constructor of the class and its subclasses, empty holders included."""
    family = [name for name, cls in CLASSES.items() if issubclass(cls, CLASSES[kind])]
    return [value for name in family for value in (
        *map(plain_call, constructors(name)), *HOSTILE.get(name, []), VALID.get(name)) if value]


def hostile_values(kind, valid):
    if element := element_type(kind):
        spoilers = hostile_values(element, f"({valid})[0]")
        return ["[]", f"list({valid})[:1]", f"list({valid})[1:]", f"list({valid}) * 2",
                f"list({valid})[::-1]", *(f"[{each}, *list({valid})[1:]]" for each in spoilers),
                *(f"[*list({valid})[:-1], {each}]" for each in spoilers)]
    if enumeration(kind):
        return [*map(str, range(enumeration(kind)[1] + 2)), "365", "999", "2**31 - 1", "-2**31"]
    return kinds_of(kind) if kind in CLASSES else HOSTILE.get(kind, [])


def takes_iterator(signature):
    return any(each.type in ("iterator", "SwigPyIterator") for each in signature.parameters)


def replacements(signature, parameter):
    if takes_iterator(signature):
        return WRONG_TYPES  # An iterator out of its range is the caller's fault.
    valid = valid_values(signature, parameter)
    values = hostile_values(type_of(signature, parameter), max(valid, key=len))
    if found(samples.WORKLOADS, f"{signature.function}.{parameter.name}"):
        values = [value for value in values if not value.startswith("2**")]
    return WRONG_TYPES + [as_passed(signature, parameter, value) for value in valid[1:] + values]


def calls_of(signature):
    """The plain calls and one for each replacement of each argument; whether each must work."""
    def call(arguments):
        if signature.is_method:
            arguments = [f"(self := {arguments[0]})", *arguments[1:]]
        return signature.call(arguments)

    plain = plain_arguments(signature)
    calls = {text: not found(samples.NEVER_SUCCEED, text)
             for text in (call(plain[:signature.required]), call(plain))}
    for i, parameter in enumerate(signature.parameters):
        for value in replacements(signature, parameter):
            calls.setdefault(call([*plain[:i], value, *plain[i + 1:]]), False)
    return calls.items()


def wrong_counts(function):
    """A special method with one operand and with three: a binary one answers NotImplemented."""
    if not re.search(r"\w___\w+__$", function):
        return []
    plain = plain_arguments(SIGNATURES[function][0])
    operand = plain[1] if len(plain) > 1 else plain[0]
    return [(f"{function}({plain[0]})", False),
            (f"{function}({plain[0]}, {operand}, {operand})", False)]


def initialiser_calls(function):
    """The instance already holds a pointer, and what is appended to it must be a pointer too."""
    instance = valid_of_type(function.removesuffix("_swiginit"))
    pointers = [*WRONG_TYPES, instance, f"({instance}).this", f"{instance}, {instance}"]
    return [(f"{function}({instance})", False),
            *((f"{function}({instance}, {pointer})", False) for pointer in pointers)]


def registration_calls(function):
    """Only a wrong count: a class registered in error would make every later result of its type."""
    cls = function.removesuffix("_swigregister")
    return [(f"{function}()", False), (f"{function}({cls}, {cls})", False)]


def calls_of_function(function):
    if function in INITIALISERS:
        return initialiser_calls(function)
    if function in REGISTRATIONS:
        return registration_calls(function)
    return [*itertools.chain(*map(calls_of, SIGNATURES[function])), *wrong_counts(function)]


def readers_by_class():
    """A call on `it` of each method that answers something."""
    readers = {}
    for form in itertools.chain(*SIGNATURES.values()):
        if form.is_method and form.has_result and not takes_iterator(form):
            call = form.call(["it", *plain_arguments(form)[1:form.required]])
            readers.setdefault(form.parameters[0].type, []).append(call)
    return readers


READERS = readers_by_class()


# In a child process

class Trail(ctypes.Structure):
    """Where a child has got to, in memory that its parent can read afterwards."""

    _fields_ = [("position", ctypes.c_int), ("steps", ctypes.c_char * 20000)]


compiled = functools.cache(lambda text: compile(text, "<call>", "eval"))


def evaluate(text, it=None):
    """What a call returns; for a method that returns nothing, the object that it changed."""
    names = {"it": it}
    result = eval(compiled(text), vars(samples), names)
    if result is None and not text.startswith("delete_"):
        return names.get("self")
    return result[0] if isinstance(result, tuple) and result else result


def attempt(trail, steps, it=None, tolerated=REFUSALS):
    trail.steps = "\n    it = ".join(["", *steps]).encode()
    try:
        return evaluate(steps[-1], it)
    except tolerated:
        return None


def inherited(table, it):
    return [call for cls in type(it).__mro__ for call in table.get(cls.__name__, [])]


def read(trail, steps, it):
    for call in inherited(READERS, it):
        attempt(trail, [*steps, call], it)


def use(trail, steps, it):
    read(trail, steps, it)
    for call in inherited(USES, it):
        result = attempt(trail, [*steps, call], it)
        (read if result is it else use)(trail, [*steps, call], result)


def address_space():
    with open("/proc/self/statm") as pages:
        return int(pages.read().split()[0]) * mmap.PAGESIZE


def limit_resources():
    limits = {resource.RLIMIT_FSIZE: FILE_SIZE, resource.RLIMIT_CORE: 0}
    if not SANITIZED:  # The sanitizer needs its address space, and has a limit of its own.
        limits[resource.RLIMIT_AS] = address_space() + MEMORY
    for name, limit in limits.items():
        resource.setrlimit(name, (limit, limit))


def make_calls(trail, calls, first):
    for trail.position, (call, must_succeed) in itertools.islice(enumerate(calls), first, None):
        signal.setitimer(signal.ITIMER_PROF, SECONDS)
        samples.setEvaluationDate(samples.TODAY)
        samples.IndexManager.instance().clearHistories()
        use(trail, [call], attempt(trail, [call], tolerated=() if must_succeed else REFUSALS))


# In a parent

def exit_code_of(work):
    """Runs the work in a child with limited resources and a directory of its own."""
    with tempfile.TemporaryDirectory(dir="..") as directory:
        if (child := os.fork()) == 0:
            try:
                os.chdir(directory)
                # SWIG remarks there on each object of a type that has no class.
                os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
                limit_resources()
                work()
                os._exit(0)
            except Exception as error:
                print(repr(error), file=sys.stderr, flush=True)
            finally:
                os._exit(RAISED)
        return os.waitstatus_to_exitcode(os.waitpid(child, 0)[1])


def faults_among(calls):
    """After a fault a new child goes on with the next call."""
    trail, first, faults = Trail.from_buffer(mmap.mmap(-1, ctypes.sizeof(Trail))), 0, []
    while code := exit_code_of(lambda: make_calls(trail, calls, first)):
        faults.append(f"{OUTCOMES.get(code, f'dies with code {code}')}:{trail.steps.decode()}")
        first = trail.position + 1
    return faults


def faults_of(functions):
    return faults_among([call for function in functions for call in calls_of_function(function)])


def main(pattern=""):
    functions = [name for name in [*SIGNATURES, *INITIALISERS, *REGISTRATIONS]
                 if re.search(pattern, name)]
    groups = [functions[i::GROUPS] for i in range(GROUPS)]
    with tempfile.TemporaryDirectory() as directory:
        os.chdir(tempfile.mkdtemp(dir=directory))
        samples.write_result_file()
        with multiprocessing.get_context("fork").Pool(len(os.sched_getaffinity(0))) as pool:
            faults = sum(pool.imap(faults_of, groups), [])
    print(*faults, f"{len(faults)} faults in {len(functions)} functions", sep="\n")
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
