#include "models/heston.hpp"

#include "models/processes/hestonprocess.hpp"
#include "models/processes/pricegrowth.hpp"

namespace scenariogenerator {

Heston_Model::Heston_Model(const std::string& name, const std::string& modelType, Handle<Quote> x0,
                           Handle<YieldTermStructure> riskFreeTS,
                           Handle<YieldTermStructure> dividendTS, Real v0, Real kappa, Real theta,
                           Real sigma, Real rho)
: Equity_2FactorModel(name, modelType), x0_(std::move(x0)), riskFreeTS_(std::move(riskFreeTS)),
  dividendTS_(std::move(dividendTS)), v0_(v0), kappa_(kappa), theta_(theta), sigma_(sigma),
  rho_(checkedCorrelation(rho)) {
    QL_REQUIRE(v0 >= 0.0, "v0 must not be negative : " << v0);
    QL_REQUIRE(kappa > 0.0, "volRevertingSpeed must be positive : " << kappa);
    QL_REQUIRE(theta > 0.0, "longTermVol must be positive : " << theta);
    QL_REQUIRE(sigma > 0.0, "volOfVol must be positive : " << sigma);
    process_ = newProcess({});
}

ext::shared_ptr<QuantLib::GridProcess> Heston_Model::newProcess(const TimeGridExt&) const {
    return ext::make_shared<QuantLib::HestonProcessExt>(riskFreeTS_, dividendTS_, x0_, v0_, kappa_,
                                                        theta_, sigma_, rho_);
}

void Heston_Model::evolve_path(const TimeGridExt& grid) {
    process_->evolve_path(grid, random_, currentPath_);
}

void Heston_Model::analytic_value(Array& out, const TimeGridExt& grid, int) const {
    out = forwardGrowthPath(x0(), *riskFreeTS(), *dividendTS(), grid);
}

} // namespace scenariogenerator
