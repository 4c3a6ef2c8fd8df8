#include "instruments/options.hpp"

#include "instruments/barrierengine.hpp"
#include "instruments/europeanengine.hpp"
#include "instruments/fdvanillaengine.hpp"

namespace QuantLib {

ext::shared_ptr<BarrierOption> barrierOption(Option::Type type, Barrier::Type barrierType,
                                             Real barrier, Real rebate, Real strike,
                                             const Date& maturityDate) {
    return ext::make_shared<BarrierOption>(barrierType, barrier, rebate,
                                           ext::make_shared<PlainVanillaPayoff>(type, strike),
                                           ext::make_shared<EuropeanExercise>(maturityDate));
}

void setMarket(VanillaOption& option, Real x0, Rate rf, Rate div, Volatility vol) {
    if (option.exercise()->type() == Exercise::European)
        option.setPricingEngine(ext::make_shared<AnalyticEuropeanManyEngine>(
            ProcessFactory::generalizedblackscholesprocess(x0, rf, div, vol)));
    else
        option.setPricingEngine(
            ext::make_shared<FDVanillaOptionGreeksManyEngine>(x0, rf, div, vol));
}

void setMarket(BarrierOption& option, Real x0, Rate rf, Rate div, Volatility vol) {
    option.setPricingEngine(ext::make_shared<AnalyticGreeksBarrierEngine>(x0, rf, div, vol));
}

} // namespace QuantLib
