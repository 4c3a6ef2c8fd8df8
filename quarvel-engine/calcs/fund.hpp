#pragma once

#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! The weighted sum of the sources. The weights need not add up to 1.
class FundWrapperCalc : public MultaryWrapperCalc {
  public:
    FundWrapperCalc(std::string name, std::vector<Real> weights, const ProcessValues& pv_arr);

    std::string type() const override { return "fund"; }
    void calculate_path(const Paths& paths, const TimeGridExt&, Array& out) const override;

  private:
    std::vector<Real> weights_;
};

} // namespace scenariogenerator
