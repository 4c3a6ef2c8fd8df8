#include "randomnumbers/boxmullergaussianrsg.hpp"

#include <cmath>

namespace QuantLib {

const BoxMullerGaussianRsg::sample_type& BoxMullerGaussianRsg::nextSequence() const {
    std::vector<Real>& values = sequence_.value;
    for (Size i = 0; i < values.size();) {
        const Real x = 2.0 * rng_.next().value - 1.0;
        const Real y = 2.0 * rng_.next().value - 1.0;
        const Real r = x * x + y * y;
        if (r >= 1.0 || r == 0.0)
            continue;
        const Real factor = std::sqrt(-2.0 * std::log(r) / r);
        values[i++] = x * factor;
        if (i < values.size())
            values[i++] = y * factor;
    }
    return sequence_;
}

} // namespace QuantLib
