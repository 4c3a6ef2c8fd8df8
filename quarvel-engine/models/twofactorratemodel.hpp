#pragma once

#include "models/ratemodel.hpp"
#include "models/twofactormodel.hpp"

namespace scenariogenerator {

//! A short rate driven by two factors, whose paths it keeps and matches beside its own.
class IR_2FactorModel : public TwoFactor<IR_ProcessModel> {
  public:
    Real value(const Array&, Size, Time) const override { unsupported("value"); }
    using TwoFactor::value;

  protected:
    IR_2FactorModel(const std::string& name, const std::string& modelType)
    : TwoFactor(name, modelType) {
        match(x_);
        match(y_);
    }

    //! The factors of the current scenario.
    Array x_, y_;
};

} // namespace scenariogenerator
