#pragma once

#include "randomnumbers/irsgwrapper.hpp"

#include <ql/shared_ptr.hpp>

namespace QuantLib {

//! Puts each number of a base generator into a stratum of its own: (stratum + u) / dimension.
/*! A vector is made of one or more base vectors, and the strata are shuffled for each of them.
    The transform InvNormal gives normal numbers; every other gives the uniform ones. */
class RsgLatinHsWrapper : public IRsgWrapper {
  public:
    RsgLatinHsWrapper(const ext::shared_ptr<IRsgWrapper>& base, long dimension,
                      RandomTransformType transform);

    //! Restarts the base generator alone; the shuffles run on.
    void reset() override { base_->reset(); }
    const std::vector<Real>& draw() const override;

  private:
    ext::shared_ptr<IRsgWrapper> base_;
    mutable std::vector<Real> strata_, uniforms_, normals_;
};

} // namespace QuantLib
