#pragma once

#include "models/equitymodel.hpp"

namespace scenariogenerator {

//! dS/S = (r - q) dt + sqrt(v) dW1, dv = kappa (theta - v) dt + sigma sqrt(v) dW2, dW1 dW2 = rho dt
class Heston_Model : public Equity_2FactorModel {
  public:
    Heston_Model(const std::string& name, const std::string& modelType, Handle<Quote> x0,
                 Handle<YieldTermStructure> riskFreeTS, Handle<YieldTermStructure> dividendTS,
                 Real v0, Real kappa, Real theta, Real sigma, Real rho);

    Real x0() const { return x0_->value(); }
    const ext::shared_ptr<YieldTermStructure>& riskFreeTS() const { return *riskFreeTS_; }
    const ext::shared_ptr<YieldTermStructure>& dividendTS() const { return *dividendTS_; }
    Real v0() const { return v0_; }
    Real kappa() const { return kappa_; }
    Real theta() const { return theta_; }
    Real sigma() const { return sigma_; }
    Real rho() const { return rho_; }

    void analytic_value(Array& out, const TimeGridExt& grid, int kind) const override;

  private:
    ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt&) const override;
    void evolve_path(const TimeGridExt& grid) override;

    Handle<Quote> x0_;
    Handle<YieldTermStructure> riskFreeTS_, dividendTS_;
    Real v0_, kappa_, theta_, sigma_, rho_;
};

} // namespace scenariogenerator
