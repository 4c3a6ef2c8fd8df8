#pragma once

#include "models/fittedratemodel.hpp"
#include "models/processes/blackkarasinskiprocess.hpp"

namespace scenariogenerator {

//! d ln r = (theta(t) - a(t) ln r) dt + sigma(t) dW, with theta fitted to the curve on a tree.
/*! Bond prices have no closed form: of the rate hooks only the returns work. */
class BK1F_Model : public FittedRateModel {
  public:
    //! A fit under the forward measure is not available, and fails when it is needed.
    BK1F_Model(const std::string& name, const std::string& modelType,
               const Handle<YieldTermStructure>& fittingCurve, const Parameter& alphaPara,
               const Parameter& sigmaPara, bool forward_measure = false);

    void analytic_value(Array& out, const TimeGridExt& grid, int kind) const override;
    std::vector<DebugPrintInfo> debug_value_print(const TimeGridExt& grid) const override;

    //! Fits the model, and gives at each point the theta of the step that starts there.
    std::vector<Real> calc_fitting_theta(const TimeGridExt& grid) const;
    [[noreturn]] static void calc_fitting_theta_forward(const TimeGridExt&) {
        QL_FAIL("not implemented - forward measure");
    }

  private:
    class Dynamics;
    class Helper;

    ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt& grid) const override;
    Real logA(Time, Time) const override { QL_FAIL("not implemeted"); }
    Real optionDeviation(Time maturity) const override;
    void scaleByLevel(const Array& path, Array& shocks) const override;

    //! ln r0, then for each step the shift of ln r with which the tree reprices the curve.
    std::vector<Real> fittedShifts(const TimeGridExt& grid) const;
    //! The same, kept for as long as all that the fit rests on is unchanged.
    const std::vector<Real>& fitting_alpha(const TimeGridExt& grid) const;
    ext::shared_ptr<QuantLib::BK1FactorProcess> processWith(std::vector<Real> shifts) const;

    bool forwardMeasure_;
    mutable std::vector<Real> fitInputs_, shifts_;
};

} // namespace scenariogenerator
