#pragma once

#include "randomnumbers/irsgwrapper.hpp"

#include <optional>

namespace QuantLib {

//! Serves a sequence generator from the position at which it is handed in.
template <class G>
class RsgWrapper : public IRsgWrapper {
  public:
    RsgWrapper(const std::string& name, const G& rsg, long dimension, long seed, long skip,
               long sampleNum, bool isMomentMatching, RandomTransformType randomTransformType)
    : IRsgWrapper(name, dimension, seed, skip, sampleNum, isMomentMatching, randomTransformType),
      pristine_(rsg), working_(rsg) {}

    // Rebuilt rather than assigned: a Ranlux generator has no assignment.
    void reset() override { working_.emplace(G(pristine_)); }
    const std::vector<Real>& draw() const override { return working_->nextSequence().value; }

  private:
    G pristine_;
    std::optional<G> working_;
};

} // namespace QuantLib
