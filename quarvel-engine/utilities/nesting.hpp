// Objects built on others of their kind, such as a portfolio of portfolios, answer and are
// destroyed by recursion. Their depth is limited so that it fits the stack.
#pragma once

#include <ql/errors.hpp>
#include <ql/shared_ptr.hpp>
#include <ql/types.hpp>

#include <algorithm>
#include <vector>

namespace QuantLib {

using InnerObjects = std::vector<ext::shared_ptr<const void>>;

//! Keeps the depth as the deleter of a pointer, since the library's classes have no room for it.
struct Nesting {
    static constexpr Size maxDepth = 2000;

    ext::shared_ptr<const void> owner;
    Size depth;

    void operator()(const void*) { owner.reset(); }
};

//! A pointer to the outer object that counts one level more than the deepest inner one.
template <class T>
ext::shared_ptr<T> nested(const ext::shared_ptr<T>& outer, const InnerObjects& inner) {
    Size depth = 1;
    for (const auto& object : inner) {
        if (const Nesting* nesting = boost::get_deleter<Nesting>(object))
            depth = std::max(depth, nesting->depth + 1);
    }
    QL_REQUIRE(depth <= Nesting::maxDepth,
               "objects must not be nested deeper than " << Nesting::maxDepth << " levels");
    return ext::shared_ptr<T>(outer.get(), Nesting{outer, depth});
}

//! The same for calendars and constraints, which are values around a shared implementation.
template <class Outer, class Value, class... Values>
Outer nestedValue(Outer outer, const Value& first, const Values&... others) {
    struct Access : Value {
        using Value::impl_;
    };
    constexpr auto impl = &Access::impl_;
    outer.*impl = nested(outer.*impl, {first.*impl, others.*impl...});
    return outer;
}

} // namespace QuantLib
