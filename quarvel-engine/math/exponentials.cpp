#include "math/exponentials.hpp"

#include "utilities/vectorised.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace QuantLib {
namespace {

//! Up to here the result is a normal number.
constexpr Real largestArgument = 700.0;

template <class To, class From>
To sameBits(From value) {
    To bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

//! exp(x) = 2^k exp(r) with |r| <= ln(2) / 2, without a branch or a table.
inline Real exponential(Real x) {
    constexpr Real ln2High = 0x1.62e42feep-1, ln2Low = 0x1.a39ef35793c76p-33;
    // Adding this rounds to a whole number, which is then in the low bits of the sum.
    constexpr Real rounder = 0x1.8p52;
    const Real rounded = x * M_LOG2E + rounder, k = rounded - rounder;
    const Real r = (x - k * ln2High) - k * ln2Low, r2 = r * r, r4 = r2 * r2;

    // Taylor's series from r^2 to r^13, over r^2.
    const Real low = (1.0 / 2 + r * (1.0 / 6)) + r2 * (1.0 / 24 + r * (1.0 / 120));
    const Real middle = (1.0 / 720 + r * (1.0 / 5040)) + r2 * (1.0 / 40320 + r * (1.0 / 362880));
    const Real high =
        (1.0 / 3628800 + r * (1.0 / 39916800)) + r2 * (1.0 / 479001600 + r * (1.0 / 6227020800));
    const Real series = 1.0 + (r + r2 * (low + r4 * (middle + r4 * high)));

    using Bits = std::uint64_t;
    return sameBits<Real>(sameBits<Bits>(series) + (sameBits<Bits>(rounded) << 52));
}

QUARVEL_VECTORISED void exponentiate(Real* x, Size n) {
    Size extremes = 0;
    for (Size i = 0; i < n; ++i)
        extremes += !(std::fabs(x[i]) < largestArgument);

    if (extremes == 0) {
        for (Size i = 0; i < n; ++i)
            x[i] = exponential(x[i]);
    } else {
        for (Size i = 0; i < n; ++i)
            x[i] = std::fabs(x[i]) < largestArgument ? exponential(x[i]) : std::exp(x[i]);
    }
}

} // namespace

void exponentiate(Array& values) {
    exponentiate(values.begin(), values.size());
}

} // namespace QuantLib
