// Calls and puts as contracts, and the flat market that makes them priceable.
#pragma once

#include <ql/exercise.hpp>
#include <ql/instruments/barrieroption.hpp>
#include <ql/instruments/vanillaoption.hpp>

namespace QuantLib {

template <class ExerciseKind, class Kind = VanillaOption, class Dates>
ext::shared_ptr<VanillaOption> vanillaOption(Option::Type type, Real strike, const Dates& dates) {
    return ext::make_shared<Kind>(ext::make_shared<PlainVanillaPayoff>(type, strike),
                                  ext::make_shared<ExerciseKind>(dates));
}

ext::shared_ptr<BarrierOption> barrierOption(Option::Type type, Barrier::Type barrierType,
                                             Real barrier, Real rebate, Real strike,
                                             const Date& maturityDate);

//! Installs the engine that gives the greeks of this kind of option on today's market.
void setMarket(VanillaOption& option, Real x0, Rate rf, Rate div, Volatility vol);
void setMarket(BarrierOption& option, Real x0, Rate rf, Rate div, Volatility vol);

} // namespace QuantLib
