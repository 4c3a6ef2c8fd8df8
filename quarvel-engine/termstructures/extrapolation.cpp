#include "termstructures/extrapolation.hpp"

#include "termstructures/curvefunctions.hpp"
#include "utilities/nametable.hpp"

namespace QuantLib {

void requirePillars(const std::vector<Time>& pillars) {
    QL_REQUIRE(pillars.size() >= 2, "not enough pillars for extrapolation");
}

ext::shared_ptr<Extrapolation> makeExtrapolation(Extrapolator1D::Type kind) {
    switch (kind) {
    case Extrapolator1D::FlatForward:
        return ext::make_shared<FlatForwardExtrapolation>();
    case Extrapolator1D::FlatSpot:
        return ext::make_shared<FlatSpotExtrapolation>();
    case Extrapolator1D::SmithWilson:
        return ext::make_shared<SmithWilsonExtrapolation>(0.14, 0.042);
    }
    QL_FAIL("unknown Extrapolator1D (" << Integer(kind) << ")");
}

ext::shared_ptr<Extrapolation> FlatExtrapolation::of(const std::string& rateType) {
    static const NameTable<Extrapolator1D::Type> kinds{{"spot", Extrapolator1D::FlatSpot},
                                                       {"forward", Extrapolator1D::FlatForward}};
    const auto kind = kinds.find(rateType);
    QL_REQUIRE(kind, "unknown rate type");
    return makeExtrapolation(*kind);
}

void FlatSpotExtrapolation::fit(const YieldTermStructure& curve, const std::vector<Time>& pillars,
                                Rate) {
    initialize(zeroRate(curve, pillars.back(), Continuous));
}

void FlatForwardExtrapolation::initialize(Time lastTime, DiscountFactor lastDiscount,
                                          Rate lastForward) {
    lastTime_ = lastTime;
    lastLogDiscount_ = std::log(lastDiscount);
    lastForward_ = lastForward;
}

void FlatForwardExtrapolation::fit(const YieldTermStructure& curve,
                                   const std::vector<Time>& pillars, Rate lastForward) {
    initialize(pillars.back(), discountWithoutJumps(curve, pillars.back()), lastForward);
}

SmithWilsonExtrapolation::SmithWilsonExtrapolation(Real alpha, Rate ufr)
: Extrapolation(Extrapolator1D::SmithWilson), alpha_(alpha), ufr_(ufr), omega_(std::log1p(ufr)) {
    QL_REQUIRE(alpha > 0.0, "alpha must be positive");
    QL_REQUIRE(ufr > -1.0, "ufr must be greater than -1");
}

void SmithWilsonExtrapolation::initialize(const Array& times, const Array& dfs) {
    QL_REQUIRE(times.size() == dfs.size(), "times size and dfs size must be same");
    const Array ultimate = Exp(-omega_ * times), gaps = dfs - ultimate;
    const Matrix system = wilson(times, times), inverted = inverse(system);
    Array zeta = inverted * gaps;
    // Close pillars make the system ill-conditioned; solving for the residual regains the digits.
    zeta += inverted * (gaps - system * zeta);
    weights_ = zeta * ultimate;
    times_ = times;
}

void SmithWilsonExtrapolation::fit(const YieldTermStructure& curve,
                                   const std::vector<Time>& pillars, Rate) {
    const Array times(pillars.begin() + 1, pillars.end());
    Array dfs(times.size());
    for (Size i = 0; i < times.size(); ++i)
        dfs[i] = QuantLib::discount(curve, times[i]);
    initialize(times, dfs);
}

Real SmithWilsonExtrapolation::kernel(Time t, Time u) const {
    // With no positive exponent, a large alpha cannot overflow.
    const auto [early, late] = std::minmax(t, u);
    return alpha_ * early +
           0.5 * std::exp(-alpha_ * (late - early)) * std::expm1(-2.0 * alpha_ * early);
}

Real SmithWilsonExtrapolation::wilson_value(Time t, Time u) const {
    return std::exp(-omega_ * (t + u)) * kernel(t, u);
}

Matrix SmithWilsonExtrapolation::wilson(const Array& a, const Array& b) const {
    Matrix values(a.size(), b.size());
    for (Size i = 0; i < a.size(); ++i)
        for (Size j = 0; j < b.size(); ++j)
            values[i][j] = wilson_value(a[i], b[j]);
    return values;
}

Real SmithWilsonExtrapolation::excess(Time t) const {
    Real sum = 1.0;
    for (Size i = 0; i < times_.size(); ++i)
        sum += weights_[i] * kernel(t, times_[i]);
    return sum;
}

DiscountFactor SmithWilsonExtrapolation::discount(Time t) const {
    return std::exp(-omega_ * t) * excess(t);
}

Rate SmithWilsonExtrapolation::zeroYield(Time t) const {
    const Real factor = excess(t);
    QL_REQUIRE(factor > 0.0, "Smith-Wilson discount factor at time " << t << " is not positive");
    return omega_ - std::log(factor) / t;
}

ext::shared_ptr<Extrapolation> SmithWilsonExtrapolation::clone() const {
    return ext::make_shared<SmithWilsonExtrapolation>(alpha_, ufr_);
}

} // namespace QuantLib
