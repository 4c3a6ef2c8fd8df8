#pragma once

#include "models/equilibriumratemodel.hpp"

namespace scenariogenerator {

//! dr = alpha (longterm - r) dt + sigma dW, stepped exactly.
class Vasicek1F_Model : public EquilibriumRateModel {
  public:
    Vasicek1F_Model(const std::string& name, const std::string& modelType, Rate r0, Real alpha,
                    Rate longterm, Volatility sigma);

    Real B(Time t, Time T) const override;
    Real discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                            Time bondMaturity) const override;

  private:
    ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt&) const override;
    Real logA(Time t, Time T) const override;
};

} // namespace scenariogenerator
