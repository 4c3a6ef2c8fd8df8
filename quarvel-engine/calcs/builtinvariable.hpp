#pragma once

#include "models/processvalue.hpp"

namespace scenariogenerator {

//! The base of calcs whose path is a variable of the grid itself.
class BuiltInVariableCalc : public AdditionalCalc {
  public:
    std::string type() const override { return "builtinvariable(" + variable_ + ")"; }

    //! The times of the grid.
    void calculate_path(const Array&, const TimeGridExt& grid, Array& out) const {
        for (Size i = 0; i < out.size(); ++i)
            out[i] = grid.at(i);
    }

  protected:
    BuiltInVariableCalc(std::string name, std::string variable, Real initialValue)
    : AdditionalCalc(std::move(name)), variable_(std::move(variable)), initialValue_(initialValue) {
    }

    void prepare(const TimeGridExt& grid) override {
        currentPath_ = Array(grid.size(), initialValue_);
    }

  private:
    std::string variable_;
    Real initialValue_;
};

} // namespace scenariogenerator
