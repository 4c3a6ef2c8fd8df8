#pragma once

#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! The source's path with given values from a grid position on, as far as the path reaches.
class OverwriteWrapperCalc : public UnaryWrapperCalc {
  public:
    OverwriteWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv, int start_pos,
                         std::vector<Real> arr)
    : UnaryWrapperCalc(std::move(name), pv), start_(start_pos), values_(std::move(arr)) {}

    std::string type() const override { return "overwrite"; }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override;

  private:
    void prepare(const TimeGridExt& grid) override;

    int start_;
    std::vector<Real> values_;
};

} // namespace scenariogenerator
