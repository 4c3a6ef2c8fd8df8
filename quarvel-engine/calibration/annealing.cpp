#include "calibration/annealing.hpp"

#include <cmath>
#include <utility>

namespace QuantLib {
namespace {

Real reflected(Real x, Real lower, Real upper) {
    constexpr int mostReflections = 100'000;
    for (int i = 0; i < mostReflections; ++i) {
        if (x < lower)
            x = lower + lower - x;
        else if (x > upper)
            x = upper + upper - x;
        else
            return x;
    }
    // All the remaining reflections at once: they repeat with twice the width.
    return std::min(lower + std::fabs(std::remainder(x - lower, 2.0 * (upper - lower))), upper);
}

} // namespace

SamplerMirrorGaussianExt::SamplerMirrorGaussianExt(Array lower, Array upper, unsigned long seed)
: step_(seed), lower_(std::move(lower)), upper_(std::move(upper)) {}

void SamplerMirrorGaussianExt::checkBounds(Size parameters) const {
    QL_REQUIRE(lower_.size() == parameters && upper_.size() == parameters,
               "sampler bounds size must be equal to parameter size");
    for (Size i = 0; i < parameters; ++i)
        QL_REQUIRE(lower_[i] < upper_[i], "sampler lower bound must be less than upper bound");
}

void SamplerMirrorGaussianExt::operator()(Array& newPoint, const Array& currentPoint,
                                          const Array& temperature) {
    step_(newPoint, currentPoint, temperature);
    for (Size i = 0; i < newPoint.size(); ++i)
        newPoint[i] = reflected(newPoint[i], lower_[i], upper_[i]);
}

} // namespace QuantLib
