#pragma once

#include "randomnumbers/irsgwrapper.hpp"

namespace QuantLib {

//! Serves the caller's own numbers as they are, one row a draw, and fails after the last row.
class ExternalRsgWrapper_2d : public IRsgWrapper {
  public:
    ExternalRsgWrapper_2d(long sampleNum, long dimension, std::vector<std::vector<Real>> arr2d);

    void reset() override { position_ = 0; }
    const std::vector<Real>& draw() const override;

  private:
    std::vector<std::vector<Real>> rows_;
    mutable Size position_ = 0;
};

} // namespace QuantLib
