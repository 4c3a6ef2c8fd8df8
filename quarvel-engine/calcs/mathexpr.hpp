#pragma once

#include "calcs/wrappercalc.hpp"
#include "math/expression.hpp"

namespace scenariogenerator {

//! A user's formula in the sources' values x1, x2, ..., the time t and the grid position t_idx.
class MathExprFunctionWrapperCalc : public MultaryWrapperCalc {
  public:
    MathExprFunctionWrapperCalc(std::string name, const ProcessValues& pv_arr, std::string expr)
    : MultaryWrapperCalc(std::move(name), pv_arr), text_(std::move(expr)) {
        initialize();
    }

    std::string type() const override { return "mathexprfunction_[" + text_ + "]"; }
    void calculate_path(const Paths& paths, const TimeGridExt& grid, Array& out) const override;

  private:
    void initialize();

    std::string text_;
    std::unique_ptr<QuantLib::Expression> expression_;
};

} // namespace scenariogenerator
