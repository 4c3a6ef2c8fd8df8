#include "instruments/instrumentfactory.hpp"

#include "instruments/options.hpp"
#include "time/scheduleext.hpp"

#include <ql/instruments/europeanoption.hpp>

using namespace QuantLib;

namespace VizuzOzuViz {
namespace {

template <class Kind>
ext::shared_ptr<Kind> priced(ext::shared_ptr<Kind> option, Real x0, Rate rf, Rate div,
                             Volatility vol) {
    setMarket(*option, x0, rf, div, vol);
    return option;
}

} // namespace

ext::shared_ptr<VanillaOption> InstrumentFactory::europeanoption(OptionType optionType, Real x0,
                                                                 Real strike, Rate rf, Rate div,
                                                                 Volatility vol,
                                                                 const Date& maturityDate) {
    return priced(vanillaOption<EuropeanExercise, EuropeanOption>(optionType, strike, maturityDate),
                  x0, rf, div, vol);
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

ext::shared_ptr<VanillaSwapExt>
InstrumentFactory::vanillaswapext(Swap::Type type, Real nominal, const Date& settlementDate,
                                  const Period& maturityTenor, Rate fixedRate, Spread spread,
                                  const ext::shared_ptr<MarketConvension>& mc) {
    const auto market = ext::dynamic_pointer_cast<MarketConvension_VanillaSwap>(mc);
    QL_REQUIRE(market, "MarketConvension_VanillaSwap is required");
    QL_REQUIRE(market->iborIndex, "IborIndexExt is required");
    const ScheduleExt schedule(settlementDate, maturityTenor, market->couponTenor, market->calendar,
                               market->businessDayConvention, DateGeneration::Forward);
    return ext::make_shared<VanillaSwapExt>(type, nominal, schedule, fixedRate, market->iborIndex,
                                            spread, market->dayCounter);
}

ext::shared_ptr<VanillaSwapExt>
InstrumentFactory::vanillaswapext_ccp(Swap::Type type, Real nominal, const Date& settlementDate,
                                      const Period& maturityTenor, Rate fixedRate,
                                      const ext::shared_ptr<Index>& index, Spread spread,
                                      const std::string& familyName) {
    const auto extended = ext::dynamic_pointer_cast<IborIndexExt>(index);
    QL_REQUIRE(extended, "IborIndexExt is needed");
    return MakeVanillaSwapExt(type, nominal, settlementDate, maturityTenor, fixedRate, extended,
                              spread, familyName);
}

} // namespace VizuzOzuViz
