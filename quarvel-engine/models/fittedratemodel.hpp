#pragma once

#include "models/onefactorratemodel.hpp"

namespace scenariogenerator {

//! A one-factor model fitted to a curve. Its arguments are the speed a(t), then sigma(t).
class FittedRateModel : public IR_1FactorModel, public QuantLib::TermStructureConsistentModel {
  public:
    std::vector<Real> para_alpha() const;
    std::vector<Real> para_sigma() const;

    Real B(Time t, Time T) const override;
    Volatility sigma(Time t) const override { return sigmaPara()(t); }
    QuantLib::DiscountFactor discount(Time t) const override;
    Real discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                            Time bondMaturity) const override;

    ext::shared_ptr<YieldTermStructure> model_yieldcurve() const override;
    std::vector<DebugPrintInfo> debug_value_print(const TimeGridExt& grid) const override;

  protected:
    FittedRateModel(const std::string& name, const std::string& modelType,
                    const Handle<YieldTermStructure>& fittingCurve, const Parameter& alphaPara,
                    const Parameter& sigmaPara);

    const YieldTermStructure& curve() const { return **termStructure(); }
    const Parameter& alphaPara() const { return arguments_[0]; }
    const Parameter& sigmaPara() const { return arguments_[1]; }

  private:
    //! The standard deviation of the factor at an option's maturity.
    virtual Real optionDeviation(Time maturity) const = 0;
};

} // namespace scenariogenerator
