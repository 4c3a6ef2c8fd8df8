#include "math/meanreversion.hpp"

#include <algorithm>
#include <cmath>

namespace QuantLib {

Real decayIntegral(Real a, Time t) {
    return a > QL_EPSILON ? -std::expm1(-a * t) / a : t;
}

Real reversionTime(Real a, Time t) {
    return a < leastSpeed ? t : decayIntegral(a, t);
}

Real reversionVariance(Real a, Volatility sigma, Time t) {
    return sigma * sigma * (a < leastSpeed ? t : decayIntegral(2.0 * a, t));
}

Real decayProductIntegral(Real a, Real b, Time t) {
    // The closed form cancels to nothing as the speeds vanish; its series takes over.
    if (std::max(a, b) * std::fabs(t) < 1e-3) {
        const Real x = a * t, y = b * t;
        return t * t * t * (1.0 / 3 - (x + y) / 8 + (2 * x * x + 3 * x * y + 2 * y * y) / 60);
    }
    return (t - decayIntegral(a, t) - decayIntegral(b, t) + decayIntegral(a + b, t)) / (a * b);
}

} // namespace QuantLib
