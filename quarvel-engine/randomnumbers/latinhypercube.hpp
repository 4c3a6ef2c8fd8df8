#pragma once

#include "randomnumbers/irsgwrapper.hpp"

#include <ql/shared_ptr.hpp>

namespace QuantLib {

//! Puts each number of a base generator into a stratum of its own: (stratum + u) / dimension.
/*! The transform InvNormal gives normal numbers; every other gives the uniform ones. */
class RsgLatinHsWrapper : public IRsgWrapper {
  public:
    RsgLatinHsWrapper(const ext::shared_ptr<IRsgWrapper>& base, long dimension,
                      RandomTransformType transform);

    //! Restarts the base generator alone; the shuffles run on.
    void reset() override { base_->reset(); }

  protected:
    //! Stratifies the next base vector, in newly shuffled strata, and returns where it ends.
    Size fillBlock(Size first) const;
    const std::vector<Real>& transformed() const;

  private:
    ext::shared_ptr<IRsgWrapper> base_;
    mutable std::vector<Real> strata_, uniforms_, normals_;
};

//! A Latin hypercube of the base generator's dimension.
class RsgLatinHsWrapper_Type1 : public RsgLatinHsWrapper {
  public:
    using RsgLatinHsWrapper::RsgLatinHsWrapper;
    const std::vector<Real>& draw() const override;
};

//! A Latin hypercube whose vectors are made of several base vectors.
class RsgLatinHsWrapper_Type2 : public RsgLatinHsWrapper {
  public:
    using RsgLatinHsWrapper::RsgLatinHsWrapper;
    const std::vector<Real>& draw() const override;
};

} // namespace QuantLib
