#include "randomnumbers/haltonrsg.hpp"

#include "randomnumbers/seedgenerator.hpp"

#include <ql/math/primenumbers.hpp>

#include <algorithm>
#include <cmath>

namespace QuantLib {
namespace {

//! The digits of k in the base, mirrored at the point.
Real radicalInverse(unsigned long k, unsigned long base) {
    Real sum = 0.0;
    for (Real place = 1.0; k > 0; k /= base) {
        place /= base;
        sum += (k % base) * place;
    }
    return sum;
}

} // namespace

HaltonRsgExt::HaltonRsgExt(Size dimension, unsigned long seed)
: start_(dimension), shift_(dimension), sequence_(std::vector<Real>(dimension), 1.0) {
    setSeed(seed);
    std::fill(shift_.begin(), shift_.end(), 0.0);
}

void HaltonRsgExt::setSeed(unsigned long seed) {
    const MersenneTwisterUniformRng rng(effectiveSeed(seed));
    std::generate(start_.begin(), start_.end(), [&] { return rng.nextInt32(); });
    std::generate(shift_.begin(), shift_.end(), [&] { return rng.nextReal(); });
}

const HaltonRsgExt::sample_type& HaltonRsgExt::nextSequence() const {
    ++counter_;
    for (Size i = 0; i < dimension(); ++i) {
        const Real shifted = radicalInverse(start_[i] + counter_, PrimeNumbers::get(i)) + shift_[i];
        sequence_.value[i] = shifted - std::trunc(shifted);
    }
    return sequence_;
}

} // namespace QuantLib
