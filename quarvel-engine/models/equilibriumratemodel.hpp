#pragma once

#include "models/onefactorratemodel.hpp"

namespace scenariogenerator {

//! A short rate that reverts to a constant level, and has a yield curve of its own making.
/*! Its arguments are the initial rate, the speed, the level and sigma. */
class EquilibriumRateModel : public IR_1FactorModel {
  public:
    Rate r0() const { return arguments_[Initial](0.0); }
    Real alpha() const { return arguments_[Speed](0.0); }
    Rate longterm() const { return arguments_[Level](0.0); }
    Volatility sigma(Time t) const override { return arguments_[Sigma](t); }

    void analytic_value(Array& out, const TimeGridExt& grid, int kind) const override;
    ext::shared_ptr<YieldTermStructure> model_yieldcurve() const override {
        return build_model_yieldcurve(r0());
    }

  protected:
    enum Argument { Initial, Speed, Level, Sigma };

    EquilibriumRateModel(const std::string& name, const std::string& modelType)
    : IR_1FactorModel(name, modelType, 4) {}
};

} // namespace scenariogenerator
