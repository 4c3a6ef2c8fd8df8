#pragma once

#include "calcs/formula.hpp"
#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! The source's "return", "logreturn" or "diff" over each step, or its "cumreturn" or
//! "cumlogreturn" since the first point. Differences start at 0, and returns at 1.
class ReturnWrapperCalc : public UnaryWrapperCalc {
  public:
    using IReturnImpl = IFormula<Array>;

    ReturnWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                      std::string return_type)
    : UnaryWrapperCalc(std::move(name), pv), returnType_(std::move(return_type)) {
        initialize();
    }

    std::string type() const override { return "return"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override {
        impl_->impl_calc(path, grid, out);
    }

  private:
    void initialize();

    std::string returnType_;
    ext::shared_ptr<IReturnImpl> impl_;
};

} // namespace scenariogenerator
