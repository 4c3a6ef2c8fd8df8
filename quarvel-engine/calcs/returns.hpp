#pragma once

#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! The source's "return", "logreturn" or "diff" over each step, or its "cumreturn" or
//! "cumlogreturn" since the first point. Differences start at 0, and returns at 1.
class ReturnWrapperCalc : public UnaryWrapperCalc {
  public:
    using Formula = void (*)(const Array& path, Array& out);

    ReturnWrapperCalc(std::string name, const boost::shared_ptr<ProcessValue>& pv,
                      const std::string& return_type);

    std::string type() const override { return "return"; }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override {
        formula_(path, out);
    }

  private:
    Formula formula_;
};

} // namespace scenariogenerator
