#include "models/vasicek.hpp"

#include "math/meanreversion.hpp"
#include "math/parameters.hpp"
#include "models/processes/ornsteinuhlenbeckprocess.hpp"

#include <ql/pricingengines/blackformula.hpp>

namespace scenariogenerator {

using QuantLib::ConstantParameterExt, QuantLib::PositiveConstraint;

Vasicek1F_Model::Vasicek1F_Model(const std::string& name, const std::string& modelType, Rate r0,
                                 Real alpha, Rate longterm, Volatility sigma)
: EquilibriumRateModel(name, modelType) {
    arguments_[Initial] = ConstantParameterExt("R0", r0, PositiveConstraint());
    arguments_[Speed] = ConstantParameterExt("Speed", alpha, PositiveConstraint());
    arguments_[Sigma] = ConstantParameterExt("Sigma", sigma, PositiveConstraint());
    arguments_[Level] = ConstantParameterExt("LongTerm", longterm, PositiveConstraint());
    process_ = newProcess({});
}

ext::shared_ptr<QuantLib::GridProcess> Vasicek1F_Model::newProcess(const TimeGridExt&) const {
    return ext::make_shared<QuantLib::OrnsteinUhlenbeckProcess2>(
        arguments_[Speed], arguments_[Sigma], r0(), longterm());
}

Real Vasicek1F_Model::B(Time t, Time T) const {
    return QuantLib::reversionTime(alpha(), T - t);
}

Real Vasicek1F_Model::logA(Time t, Time T) const {
    const Time term = T - t;
    return longterm() * (QuantLib::decayIntegral(alpha(), term) - term) +
           0.5 * sigma(t) * sigma(t) * QuantLib::decayProductIntegral(alpha(), alpha(), term);
}

Real Vasicek1F_Model::discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                                         Time bondMaturity) const {
    const Real variance = std::fabs(maturity) < QL_EPSILON
                              ? 0.0
                              : QuantLib::reversionVariance(alpha(), sigma(0.0), maturity);
    return blackFormula(type, discountBond(0.0, maturity, r0()) * strike,
                        discountBond(0.0, bondMaturity, r0()),
                        B(maturity, bondMaturity) * std::sqrt(variance));
}

} // namespace scenariogenerator
