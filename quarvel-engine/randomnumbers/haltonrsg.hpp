#pragma once

#include <ql/methods/montecarlo/sample.hpp>

#include <vector>

namespace QuantLib {

//! The library's Halton sequence with a random start, which can also jump and be re-seeded.
class HaltonRsgExt {
  public:
    using sample_type = Sample<std::vector<Real>>;

    HaltonRsgExt(Size dimension, unsigned long seed);

    //! Draws a new random start, and a random shift too; the count of points goes on.
    void setSeed(unsigned long seed);
    //! The next point is the one that follows the first n.
    void skipTo(unsigned long n) { counter_ = n; }

    Size dimension() const { return start_.size(); }
    const sample_type& nextSequence() const;

  private:
    std::vector<unsigned long> start_;
    std::vector<Real> shift_;
    mutable unsigned long counter_ = 0;
    mutable sample_type sequence_;
};

} // namespace QuantLib
