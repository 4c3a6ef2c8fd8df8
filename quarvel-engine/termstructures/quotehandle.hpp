#pragma once

#include <ql/handle.hpp>
#include <ql/quotes/simplequote.hpp>

namespace QuantLib {

//! A handle on a new quote of that value.
inline Handle<Quote> quoteHandle(Real value) {
    return Handle<Quote>(ext::make_shared<SimpleQuote>(value));
}

} // namespace QuantLib
