#include "instruments/europeanengine.hpp"

#include <ql/pricingengines/blackcalculator.hpp>

#include <cmath>

namespace QuantLib {

AnalyticEuropeanManyEngine::AnalyticEuropeanManyEngine(const FlatMarket& market)
: AnalyticEuropeanEngine(ProcessFactory::generalizedblackscholesprocess(market)),
  OneAssetOptionPortfolioCalculateMany(market) {}

Real AnalyticEuropeanManyEngine::resultAt(OptionResult result, const OptionPoint& point,
                                          const Exercise&) const {
    // The engine's own arithmetic in its own order, so that an unmoved point gives the same bits.
    QL_REQUIRE(point.spot > 0.0, "negative or null underlying given");
    const Time t = (point.maturity - point.referenceDate) / 365.0;
    const DiscountFactor riskFree = 1.0 / std::pow(1.0 + point.rf, t);
    const DiscountFactor dividend = 1.0 / std::pow(1.0 + point.div, t);
    const BlackCalculator black(point.type, point.strike, point.spot * dividend / riskFree,
                                std::sqrt(point.vol * point.vol * t), riskFree);
    switch (result) {
    case OptionResult::NPV:
        return black.value();
    case OptionResult::Delta:
        return black.delta(point.spot);
    case OptionResult::Gamma:
        return black.gamma(point.spot);
    case OptionResult::Vega:
        return black.vega(t);
    case OptionResult::Theta:
        return black.thetaPerDay(point.spot, t);
    case OptionResult::Rho:
        return black.rho(t);
    case OptionResult::DivRho:
        return black.dividendRho(t);
    default:
        return point.payoff();
    }
}

} // namespace QuantLib
