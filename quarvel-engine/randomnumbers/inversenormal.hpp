#pragma once

#include <ql/methods/montecarlo/sample.hpp>

#include <utility>
#include <vector>

namespace QuantLib {

//! The library's InverseCumulativeNormal of every element, bit for bit, into another vector.
void inverseCumulativeNormal(const std::vector<Real>& uniforms, std::vector<Real>& normals);

//! Standard normal vectors from the uniform sequence generator USG, by inversion.
template <class USG>
class InverseNormalRsg {
  public:
    using sample_type = Sample<std::vector<Real>>;

    explicit InverseNormalRsg(USG uniforms)
    : uniforms_(std::move(uniforms)), sequence_(std::vector<Real>(dimension()), 1.0) {}

    void setSeed(unsigned long seed) { uniforms_.setSeed(seed); }
    Size dimension() const { return uniforms_.dimension(); }

    const sample_type& nextSequence() const {
        inverseCumulativeNormal(uniforms_.nextSequence().value, sequence_.value);
        return sequence_;
    }

  private:
    USG uniforms_;
    mutable sample_type sequence_;
};

} // namespace QuantLib
