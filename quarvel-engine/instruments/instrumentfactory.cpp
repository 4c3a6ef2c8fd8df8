#include "instruments/instrumentfactory.hpp"

#include "instruments/options.hpp"

using namespace QuantLib;

namespace VizuzOzuViz {
namespace {

template <class Kind>
ext::shared_ptr<Kind> priced(ext::shared_ptr<Kind> option, Real x0, Rate rf, Rate div,
                             Volatility vol) {
    setMarket(*option, todaysMarket(x0, rf, div, vol));
    return option;
}

} // namespace

ext::shared_ptr<VanillaOption> InstrumentFactory::europeanoption(OptionType optionType, Real x0,
                                                                 Real strike, Rate rf, Rate div,
                                                                 Volatility vol,
                                                                 const Date& maturityDate) {
    return priced(vanillaOption<EuropeanExercise>(optionType, strike, maturityDate), x0, rf, div,
                  vol);
}

ext::shared_ptr<VanillaOption>
InstrumentFactory::americanoption_for_greeks(OptionType optionType, Real x0, Real strike, Rate rf,
                                             Rate div, Volatility vol, const Date& maturityDate) {
    return priced(vanillaOption<AmericanExercise>(optionType, strike, maturityDate), x0, rf, div,
                  vol);
}

ext::shared_ptr<VanillaOption>
InstrumentFactory::bermudanoption_for_greeks(OptionType optionType, Real x0, Real strike, Rate rf,
                                             Rate div, Volatility vol,
                                             const std::vector<Date>& dates) {
    return priced(vanillaOption<BermudanExercise>(optionType, strike, dates), x0, rf, div, vol);
}

ext::shared_ptr<BarrierOption> InstrumentFactory::barrieroption_for_greeks(
    OptionType optionType, Barrier::Type barrierType, Real barrier, Real rebate, Real x0,
    Real strike, Rate rf, Rate div, Volatility vol, const Date& maturityDate) {
    return priced(barrierOption(optionType, barrierType, barrier, rebate, strike, maturityDate), x0,
                  rf, div, vol);
}

} // namespace VizuzOzuViz
