#include "models/coxingersollross.hpp"

#include "math/meanreversion.hpp"
#include "math/parameters.hpp"
#include "models/processes/squarerootprocess.hpp"

#include <ql/models/shortrate/onefactormodels/coxingersollross.hpp>

namespace scenariogenerator {
namespace {

using QuantLib::ConstantParameterExt, QuantLib::PositiveConstraint;

//! With h = sqrt(k^2 + 2 sigma^2), the bond formulas in terms that neither overflow nor cancel.
struct BondTerms {
    BondTerms(Real k, Volatility sigma, Time term) {
        const Real h = std::sqrt(k * k + 2.0 * sigma * sigma);
        halfGap = sigma * sigma / (h + k);
        decay = QuantLib::decayIntegral(h, term);
    }

    Real halfGap; //!< (h - k) / 2
    Real decay;   //!< (1 - exp(-h term)) / h
};

} // namespace

class CIR1F_Model::VolatilityConstraint::Impl : public Constraint::Impl {
  public:
    explicit Impl(Real varianceBound) : varianceBound_(varianceBound) {}
    bool test(const Array& p) const override { return p[0] > 0.0 && p[0] * p[0] < varianceBound_; }

  private:
    Real varianceBound_;
};

CIR1F_Model::VolatilityConstraint::VolatilityConstraint(Real k, Real theta)
: Constraint(ext::make_shared<Impl>(2.0 * k * theta)) {}

CIR1F_Model::CIR1F_Model(const std::string& name, const std::string& modelType, Rate r0,
                         Real meanRevertingSpeed, Rate longTermRate, Volatility sigma)
: EquilibriumRateModel(name, modelType) {
    arguments_[Initial] = ConstantParameterExt(r0, PositiveConstraint());
    arguments_[Speed] = ConstantParameterExt(meanRevertingSpeed, PositiveConstraint());
    arguments_[Sigma] =
        ConstantParameterExt(sigma, VolatilityConstraint(meanRevertingSpeed, longTermRate));
    arguments_[Level] = ConstantParameterExt(longTermRate, PositiveConstraint());
    process_ = newProcess({});
}

ext::shared_ptr<QuantLib::GridProcess> CIR1F_Model::newProcess(const TimeGridExt&) const {
    return ext::make_shared<QuantLib::SquareRootProcessExt>(longterm(), alpha(), sigma(0.0), r0());
}

Real CIR1F_Model::B(Time t, Time T) const {
    const auto [halfGap, decay] = BondTerms(alpha(), sigma(0.0), T - t);
    return decay / (1.0 - halfGap * decay);
}

Real CIR1F_Model::logA(Time t, Time T) const {
    const auto [halfGap, decay] = BondTerms(alpha(), sigma(0.0), T - t);
    return -2.0 * alpha() * longterm() / (sigma(0.0) * sigma(0.0)) *
           (std::log1p(-halfGap * decay) + halfGap * (T - t));
}

Real CIR1F_Model::discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                                     Time bondMaturity) const {
    return QuantLib::CoxIngersollRoss(r0(), longterm(), alpha(), sigma(0.0), false)
        .discountBondOption(type, strike, maturity, bondMaturity);
}

void CIR1F_Model::scaleByLevel(const Array& path, Array& shocks) const {
    for (Size i = 1; i < path.size(); ++i)
        shocks[i] *= std::sqrt(std::max(path[i - 1], 0.0));
}

} // namespace scenariogenerator
