#pragma once

#include "calcs/wrappercalc.hpp"
#include "math/expression.hpp"

namespace scenariogenerator {

//! A user's formula in the sources' values x1, x2, ..., the time t and the grid position t_idx.
class MathExprFunctionWrapperCalc : public MultaryWrapperCalc {
  public:
    MathExprFunctionWrapperCalc(std::string name, const ProcessValues& pv_arr, std::string expr);

    std::string type() const override { return "mathexprfunction_[" + text_ + "]"; }
    void calculate_path(const Paths& paths, const TimeGridExt& grid, Array& out) const override;

  private:
    std::string text_;
    mutable QuantLib::Expression expression_;
};

} // namespace scenariogenerator
