#pragma once

#include "models/fittedratemodel.hpp"

namespace scenariogenerator {

//! dr = (theta(t) - a(t) r) dt + sigma(t) dW, with theta fitted to the curve.
/*! The closed forms read each parameter at one time, so they are exact only for constant ones. */
class HullWhite1Factor_Model : public FittedRateModel {
  public:
    //! The tenors of the parameters are counted anew from the curve's reference date.
    HullWhite1Factor_Model(const std::string& name, const std::string& modelType,
                           const Handle<YieldTermStructure>& fittingCurve,
                           const Parameter& alphaPara, const Parameter& sigmaPara);

    void analytic_value(Array& out, const TimeGridExt& grid, int kind) const override;

    Real debug_a(Size) const { return 0.0; }
    Real debug_alpha(Size) const { return 0.0; }
    Real debug_sigma(Size i) const { return process_->debug_sigma(0, i); }

  private:
    //! A calibration can end on a speed that starts below 0, which a new model would refuse. It has
    //! then priced with 0 in place of each negative value, and the paths must do the same.
    Parameter simulatedSpeed() const;
    ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt&) const override;
    Real logA(Time t, Time T) const override;
    Real optionDeviation(Time maturity) const override;
};

} // namespace scenariogenerator
