#include "models/g2.hpp"

#include "math/meanreversion.hpp"
#include "math/parameters.hpp"
#include "models/g2swaption.hpp"
#include "models/processes/g2process.hpp"
#include "termstructures/curvefunctions.hpp"

#include <ql/math/integrals/segmentintegral.hpp>
#include <ql/pricingengines/blackformula.hpp>

namespace scenariogenerator {

using QuantLib::decayProductIntegral, QuantLib::G2ExtProcess;

//! phi(t), from the model's arguments as they are at the time of asking.
class G2Ext_Model::FittingParameter : public Parameter {
  public:
    explicit FittingParameter(const G2Ext_Model& model)
    : Parameter(0, ext::make_shared<Impl>(model), QuantLib::NoConstraint()) {}

  private:
    struct Impl : Parameter::Impl {
        explicit Impl(const G2Ext_Model& model) : g2(model) {}
        Real value(const Array&, Time t) const override {
            const Real u = g2.sigma() * g2.B(g2.a(), t), v = g2.eta() * g2.B(g2.b(), t);
            return instantaneousForward(g2.curve(), t, false) + 0.5 * (u * u + v * v) +
                   g2.rho() * u * v;
        }
        const G2Ext_Model& g2;
    };
};

G2Ext_Model::G2Ext_Model(const std::string& name, const std::string& modelType,
                         const Handle<YieldTermStructure>& fittingCurve, Real a, Volatility sigma,
                         Real b, Volatility eta, Real rho)
: IR_2FactorModel(name, modelType), TwoFactorAffineModel(4),
  TermStructureConsistentModel(fittingCurve), phi_(FittingParameter(*this)) {
    auto argument = arguments_.begin();
    for (const Real value : {a, sigma, b, eta})
        *argument++ = QuantLib::ConstantParameterExt(value, QuantLib::PositiveConstraint());
    rho_ = checkedCorrelation(rho);
    process_ = newProcess({});
}

// Closed forms

Real G2Ext_Model::V(Time t, Time T) const {
    return sigma() * sigma() * decayProductIntegral(a(), a(), T - t) +
           eta() * eta() * decayProductIntegral(b(), b(), T - t) +
           2.0 * rho_ * sigma() * eta() * decayProductIntegral(a(), b(), T - t);
}

Real G2Ext_Model::sigmaP(Time t, Time s) const {
    const Real u = sigma() * B(a(), s - t), v = eta() * B(b(), s - t);
    const Real variance =
        u * u * B(2.0 * a(), t) + v * v * B(2.0 * b(), t) + 2.0 * rho_ * u * v * B(a() + b(), t);
    // Factors that cancel can leave it just below 0.
    return std::sqrt(std::max(variance, 0.0));
}

Real G2Ext_Model::logA(Time t, Time T) const {
    return std::log(QuantLib::discount(curve(), T) / QuantLib::discount(curve(), t)) +
           0.5 * (V(t, T) - V(0.0, T) + V(0.0, t));
}

Real G2Ext_Model::B(Real x, Time t) const {
    return QuantLib::decayIntegral(x, t);
}

Real G2Ext_Model::discountBond(Time t, Time T, Rate x, Rate y) const {
    return std::exp(logA(t, T) - B(a(), T - t) * x - B(b(), T - t) * y);
}

QuantLib::DiscountFactor G2Ext_Model::discount(Time t) const {
    return QuantLib::discount(curve(), t, true);
}

Real G2Ext_Model::discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                                     Time bondMaturity) const {
    return blackFormula(type, QuantLib::discount(curve(), maturity) * strike,
                        QuantLib::discount(curve(), bondMaturity), sigmaP(maturity, bondMaturity));
}

Real G2Ext_Model::swaption(const QuantLib::Swaption::arguments& arguments, Rate fixedRate,
                           Real range, Size intervals) const {
    const Time start = curve().timeFromReference(arguments.floatingResetDates.at(0));
    std::vector<Time> payTimes;
    for (const Date& date : arguments.fixedPayDates)
        payTimes.push_back(curve().timeFromReference(date));
    const Real w = arguments.type == QuantLib::Swap::Payer ? 1.0 : -1.0;

    const SwaptionPricingFunction integrand(*this, w, start, payTimes, fixedRate);
    const Real reach = range * integrand.sigmax();
    // The integral's step would be 0, and it would never end.
    QL_REQUIRE(std::fpclassify(reach) != FP_SUBNORMAL, "sigma (" << sigma() << ") is too small");
    const Real integral = QuantLib::SegmentIntegral(intervals)(integrand, integrand.mux() - reach,
                                                               integrand.mux() + reach);
    return arguments.nominal * w * QuantLib::discount(curve(), start) * integral;
}

ext::shared_ptr<YieldTermStructure> G2Ext_Model::model_yieldcurve() const {
    return termStructure().empty() ? nullptr : *termStructure();
}

std::vector<DebugPrintInfo> G2Ext_Model::debug_value_print(const TimeGridExt& grid) const {
    return debug_value_print_termstructure(curve(), grid, QuantLib::Continuous,
                                           {"FittingSpot", "FittingForward", "FittingDiscount"});
}

// Simulation

ext::shared_ptr<QuantLib::GridProcess> G2Ext_Model::newProcess(const TimeGridExt& grid) const {
    if (!grid.empty())
        phi(grid.back()); // fails unless the curve reaches that far
    return ext::make_shared<G2ExtProcess>(arguments_[0], arguments_[1], arguments_[2],
                                          arguments_[3], rho_);
}

Real G2Ext_Model::value(const Array& factors, Size, Time t) const {
    return phi(t) + factors[0] + factors[1];
}

void G2Ext_Model::analytic_value(Array& out, const TimeGridExt& grid, int) const {
    for (Size i = 0; i < grid.size(); ++i)
        out[i] = phi(grid[i]);
}

void G2Ext_Model::evolve_path(const TimeGridExt&) {
    static_cast<const G2ExtProcess&>(*process_).evolve_factors(random_, x_, y_);
    rateFromFactors();
}

void G2Ext_Model::momentmatching(Array& row) {
    const Size n = currentPath_.size();
    QL_REQUIRE(row.size() == 3 * n, "the rate and both factors are required");
    std::copy_n(row.begin() + n, n, x_.begin());
    std::copy_n(row.begin() + 2 * n, n, y_.begin());
    x_ -= aver_path_arr(1);
    y_ -= aver_path_arr(2);
    rateFromFactors();
    std::copy_n(currentPath_.begin(), n, row.begin());
}

void G2Ext_Model::rateFromFactors() {
    for (Size i = 0; i < currentPath_.size(); ++i)
        currentPath_[i] = analyticPath_[i] + x_[i] + y_[i];
}

// Rate hooks

IR_ProcessModel::Record G2Ext_Model::loadings(const TimeGridExt& grid, const Array& terms) const {
    Record record;
    record.B_arr = record.B2_arr = Array(grid.size(), 0.0);
    for (Size i = 0; i < grid.size(); ++i) {
        record.B_arr[i] = B(a(), terms[i]);
        record.B2_arr[i] = B(b(), terms[i]);
    }
    return record;
}

void G2Ext_Model::factorTerms(const Record& record, const Array& path, Array& output) const {
    const Array &x = orZeros(x_, path.size()), &y = orZeros(y_, path.size());
    for (Size i = 0; i < path.size(); ++i)
        output[i] = -record.B_arr[i] * x[i] - record.B2_arr[i] * y[i];
}

void G2Ext_Model::priceShocks(const Record& record, const Array& path, Array& output) const {
    const Array &z1 = orZeros(random_[0], path.size()), &z2 = orZeros(random_[1], path.size());
    const Real xx = sigma(), yx = eta() * rho_, yy = eta() * std::sqrt(1.0 - rho_ * rho_);
    for (Size i = 1; i < path.size(); ++i)
        output[i] = record.B_arr[i] * xx * z1[i] + record.B2_arr[i] * (yx * z1[i] + yy * z2[i]);
}

} // namespace scenariogenerator
