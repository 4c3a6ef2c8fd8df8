#pragma once

#include "models/blackkarasinskifit.hpp"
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

  private:
    boost::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt& grid) const override;
    Real logA(Time, Time) const override { QL_FAIL("not implemeted"); }
    Real optionDeviation(Time maturity) const override;
    void scaleByLevel(const Array& path, Array& shocks) const override;

    //! ln r0, then the shift of ln r over each step.
    const std::vector<Real>& fitting_alpha(const TimeGridExt& grid) const;
    boost::shared_ptr<QuantLib::BK1FactorProcess> processWith(std::vector<Real> shifts) const;

    bool forwardMeasure_;
    mutable BlackKarasinskiFit fit_;
};

} // namespace scenariogenerator
