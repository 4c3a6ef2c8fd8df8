#include "instruments/europeanengine.hpp"

#include <ql/pricingengines/blackcalculator.hpp>

#include <cmath>

namespace QuantLib {
namespace {

Time timeLeft(const OptionPoint& point) {
    return (point.maturity - point.referenceDate) / 365.0;
}

//! The engine's own arithmetic in its own order, so that an unmoved point gives the same bits.
BlackCalculator calculatorAt(const OptionPoint& point) {
    QL_REQUIRE(point.spot > 0.0, "negative or null underlying given");
    const Time t = timeLeft(point);
    const DiscountFactor riskFree = 1.0 / std::pow(1.0 + point.rf, t);
    const DiscountFactor dividend = 1.0 / std::pow(1.0 + point.div, t);
    return {point.type, point.strike, point.spot * dividend / riskFree,
            std::sqrt(point.vol * point.vol * t), riskFree};
}

} // namespace

OptionValue AnalyticEuropeanManyEngine::valueWith(const Exercise&) {
    return [](const OptionPoint& point) { return calculatorAt(point).value(); };
}

Real AnalyticEuropeanManyEngine::resultAt(OptionResult result, const OptionPoint& point,
                                          const Exercise&) const {
    const BlackCalculator black = calculatorAt(point);
    const Time t = timeLeft(point);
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
