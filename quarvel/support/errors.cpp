#include <Python.h>

#include "support/errors.hpp"

#include "support/callables.hpp"
#include "utilities/pointers.hpp"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/replace.hpp>

#include <cstdio>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

bool isDestructor(const char* function) {
    return boost::starts_with(function, "delete_");
}

//! Rewrites every "March 5th, 2021" as "2021-03-05".
std::string withIsoDates(const std::string& message) {
    static const std::regex longDate(
        "(January|February|March|April|May|June|July|August|September|October|November|December)"
        " (\\d\\d?)(?:st|nd|rd|th), (\\d{4})");
    constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";

    std::string rewritten;
    auto rest = message.begin();
    for (std::smatch date; std::regex_search(rest, message.end(), date, longDate);) {
        const int month = int(months.find(date.str(1).substr(0, 3))) / 3 + 1;
        char iso[40];
        std::snprintf(iso, sizeof iso, "%d-%02d-%02d", std::stoi(date[3]), month,
                      std::stoi(date[2]));
        rewritten.append(rest, date[0].first).append(iso);
        rest = date[0].second;
    }
    return rewritten.append(rest, message.end());
}

//! The library's message in the words that our callers rely on.
std::string reworded(std::string message) {
    constexpr std::pair<const char*, const char*> wordings[] = {
        {"no calendar implementation provided", QuantLib::emptyPointerMessage},
        {"no currency data provided", QuantLib::emptyPointerMessage},
        {"no day counter implementation provided", "no implementation provided"},
    };
    for (const auto& [theirs, ours] : wordings)
        boost::replace_all(message, theirs, ours);

    if (boost::starts_with(message, "negative time (") &&
        boost::ends_with(message, ") not allowed"))
        return "negative time not allowed";
    return withIsoDates(message);
}

void setError(PyObject* kind, const char* what) {
    // A message may quote part of a character, or bytes of a damaged file.
    const std::string message = reworded(what);
    if (PyObject* text = PyUnicode_DecodeUTF8(message.data(), message.size(), "replace")) {
        PyErr_SetObject(kind, text);
        Py_DECREF(text);
    }
}

void translate() {
    try {
        throw;
    } catch (const std::out_of_range& error) {
        setError(PyExc_IndexError, error.what());
    } catch (const std::exception& error) {
        setError(PyExc_RuntimeError, error.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "unknown error");
    }
}

} // namespace

void raiseCurrentException() {
    try {
        PyObserver::deliverNotifications();
    } catch (...) {
        // Observers hear of what a failed call changed, but its own failure is the one to report.
    }
    try {
        translate();
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    }
}

bool refuseNullObject(const char* function, const char* type) {
    if (isDestructor(function))
        return false;
    PyErr_Format(PyExc_ValueError, "invalid null reference in method '%s', argument 1 of type '%s'",
                 function, type);
    return true;
}

bool refuseEmptyObject(const char* function) {
    if (isDestructor(function))
        return false;
    PyErr_SetString(PyExc_RuntimeError, QuantLib::emptyPointerMessage);
    return true;
}

const char* withDeclaredNames(const char* text) try {
    static std::string rewritten;
    rewritten = boost::replace_first_copy(std::string(text), "InterestRate_impliedRate__SWIG_1",
                                          "impliedRate");
    return rewritten.c_str();
} catch (const std::bad_alloc&) {
    return text;
}

void requireItems(std::size_t count) {
    if (count == 0)
        throw std::out_of_range("index out of range");
}
