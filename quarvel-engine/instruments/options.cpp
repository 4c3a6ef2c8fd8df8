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

void setMarket(VanillaOption& option, const FlatMarket& market) {
    if (option.exercise()->type() == Exercise::European)
        option.setPricingEngine(ext::make_shared<AnalyticEuropeanManyEngine>(market));
    else
        option.setPricingEngine(ext::make_shared<FDVanillaOptionGreeksManyEngine>(market));
}

void setMarket(BarrierOption& option, const FlatMarket& market) {
    option.setPricingEngine(ext::make_shared<AnalyticGreeksBarrierEngine>(market));
}

} // namespace QuantLib
