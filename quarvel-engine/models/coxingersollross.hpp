#pragma once

#include "models/equilibriumratemodel.hpp"

namespace scenariogenerator {

//! dr = k (theta - r) dt + sigma sqrt(r) dW, by Euler's steps.
class CIR1F_Model : public EquilibriumRateModel {
  public:
    //! Feller's condition, 0 < sigma^2 < 2 k theta, for the k and theta given here.
    class VolatilityConstraint : public QuantLib::Constraint {
      public:
        VolatilityConstraint(Real k, Real theta);

      private:
        class Impl;
    };

    CIR1F_Model(const std::string& name, const std::string& modelType, Rate r0,
                Real meanRevertingSpeed, Rate longTermRate, Volatility sigma);

    Real B(Time t, Time T) const override;
    Real discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                            Time bondMaturity) const override;

  private:
    ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt&) const override;
    Real logA(Time t, Time T) const override;
    void scaleByLevel(const Array& path, Array& shocks) const override;
};

} // namespace scenariogenerator
