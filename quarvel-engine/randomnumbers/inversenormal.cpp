// Acklam's two rational approximations, with the library's coefficients and order of operations.
// One number in twenty lies in a tail, and a branch on that stalls the processor. So the central
// formula runs over all the numbers, and the tails are then gathered and done together.
#include "randomnumbers/inversenormal.hpp"

#include "utilities/vectorised.hpp"

#include <ql/math/distributions/normaldistribution.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace QuantLib {
namespace {

constexpr Real lowerTail = 0.02425, upperTail = 1.0 - lowerTail;
constexpr Size batchSize = 2048;

constexpr Real a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                      1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
constexpr Real b[] = {-5.447609879822406e+01, 1.615858368580409e+02,  -1.556989798598866e+02,
                      6.680131188771972e+01,  -1.328068155288572e+01, 1.0};
constexpr Real c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                      -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
constexpr Real d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                      3.754408661907416e+00, 1.0};

//! By Horner's rule, highest power first.
template <Size N>
inline Real polynomial(const Real (&coefficients)[N], Real x) {
    Real sum = coefficients[0];
    for (Size i = 1; i < N; ++i)
        sum = sum * x + coefficients[i];
    return sum;
}

QUARVEL_VECTORISED void invertCentre(const Real* uniforms, Size count, Real* normals) {
    for (Size i = 0; i < count; ++i) {
        const Real z = uniforms[i] - 0.5, r = z * z;
        normals[i] = polynomial(a, r) * z / polynomial(b, r);
    }
}

//! Lists the positions of the numbers in either tail, and returns how many there are.
QUARVEL_VECTORISED Size findTails(const Real* uniforms, Size count, Size* positions) {
    Size found = 0;
    for (Size first = 0; first < count; first += 64) {
        const Real* group = uniforms + first;
        std::uint64_t tails = 0;
        for (Size i = 0, size = std::min<Size>(64, count - first); i < size; ++i)
            tails |= std::uint64_t((group[i] < lowerTail) | (group[i] > upperTail)) << i;
        for (; tails != 0; tails &= tails - 1)
            positions[found++] = first + __builtin_ctzll(tails);
    }
    return found;
}

//! Replaces the logarithm of each lower-tail probability by its quantile.
QUARVEL_VECTORISED void invertLowerTail(Real* values, Size count) {
    for (Size i = 0; i < count; ++i) {
        const Real z = std::sqrt(-2.0 * values[i]);
        values[i] = polynomial(c, z) / polynomial(d, z);
    }
}

void invertBatch(const Real* uniforms, Size count, Real* normals) {
    invertCentre(uniforms, count, normals);

    Size positions[batchSize];
    Real tails[batchSize];
    const Size found = findTails(uniforms, count, positions);
    for (Size i = 0; i < found; ++i) {
        const Real u = uniforms[positions[i]];
        tails[i] = std::log(std::min(u, 1.0 - u));
    }
    invertLowerTail(tails, found);
    for (Size i = 0; i < found; ++i) {
        const Real u = uniforms[positions[i]];
        // The library decides what becomes of a number outside (0, 1).
        normals[positions[i]] = u > 0.0 && u < 1.0 ? std::copysign(tails[i], u - 0.5)
                                                   : InverseCumulativeNormal::standard_value(u);
    }
}

} // namespace

void inverseCumulativeNormal(const std::vector<Real>& uniforms, std::vector<Real>& normals) {
    normals.resize(uniforms.size());
    for (Size first = 0; first < uniforms.size(); first += batchSize)
        invertBatch(&uniforms[first], std::min(batchSize, uniforms.size() - first),
                    &normals[first]);
}

} // namespace QuantLib
