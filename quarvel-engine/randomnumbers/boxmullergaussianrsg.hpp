#pragma once

#include "randomnumbers/uniformrng.hpp"

namespace QuantLib {

//! Standard normal vectors by the polar form of the Box-Muller transform.
/*! Every vector starts with a fresh pair, so an odd dimension drops the last pair's second number.
 */
class BoxMullerGaussianRsg {
  public:
    using sample_type = Sample<std::vector<Real>>;

    BoxMullerGaussianRsg(Size dimension, UniformRng rng)
    : rng_(std::move(rng)), sequence_(std::vector<Real>(dimension), 1.0) {}

    void setSeed(unsigned long seed) { rng_.setSeed(seed); }
    Size dimension() const { return sequence_.value.size(); }
    const sample_type& nextSequence() const;

  private:
    UniformRng rng_;
    mutable sample_type sequence_;
};

} // namespace QuantLib
