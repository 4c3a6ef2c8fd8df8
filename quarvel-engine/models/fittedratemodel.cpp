#include "models/fittedratemodel.hpp"

#include "math/meanreversion.hpp"
#include "termstructures/curvefunctions.hpp"

#include <ql/pricingengines/blackformula.hpp>

namespace scenariogenerator {

FittedRateModel::FittedRateModel(const std::string& name, const std::string& modelType,
                                 const Handle<YieldTermStructure>& fittingCurve,
                                 const Parameter& alphaPara, const Parameter& sigmaPara)
: IR_1FactorModel(name, modelType, 2), TermStructureConsistentModel(fittingCurve) {
    arguments_ = {alphaPara, sigmaPara};
}

std::vector<Real> FittedRateModel::para_alpha() const {
    return {alphaPara().params().begin(), alphaPara().params().end()};
}

std::vector<Real> FittedRateModel::para_sigma() const {
    return {sigmaPara().params().begin(), sigmaPara().params().end()};
}

Real FittedRateModel::B(Time t, Time T) const {
    return QuantLib::reversionTime(alphaPara()(t), T - t);
}

QuantLib::DiscountFactor FittedRateModel::discount(Time t) const {
    return QuantLib::discount(curve(), t, true);
}

Real FittedRateModel::discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                                         Time bondMaturity) const {
    return blackFormula(type, QuantLib::discount(curve(), maturity) * strike,
                        QuantLib::discount(curve(), bondMaturity),
                        B(maturity, bondMaturity) * optionDeviation(maturity));
}

ext::shared_ptr<YieldTermStructure> FittedRateModel::model_yieldcurve() const {
    return *termStructure();
}

std::vector<DebugPrintInfo> FittedRateModel::debug_value_print(const TimeGridExt& grid) const {
    std::vector<DebugPrintInfo> report = ProcessModel::debug_value_print(grid);
    appendListed(report, debug_value_print_termstructure(
                             curve(), grid, QuantLib::Compounded,
                             {"FITTINGSPOT", "FITTINGFORWARD", "FITTINGDISCOUNT"}));
    return report;
}

} // namespace scenariogenerator
