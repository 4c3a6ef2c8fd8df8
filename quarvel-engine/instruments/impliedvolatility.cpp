#include "instruments/impliedvolatility.hpp"

#include "instruments/barrierengine.hpp"
#include "instruments/europeanengine.hpp"
#include "instruments/fdvanillaengine.hpp"
#include "instruments/instrumentstate.hpp"

#include <ql/exercise.hpp>
#include <ql/math/solvers1d/brent.hpp>

#include <algorithm>

namespace QuantLib {
namespace {

constexpr Real accuracy = 1e-4;
constexpr Volatility lowest = 1e-7, highest = 4.0;

template <class Engine>
const Engine& engineOfLive(const Instrument& option) {
    QL_REQUIRE(!option.isExpired(), "option expired");
    const auto* engine = dynamic_cast<const Engine*>(engineOf(option).get());
    QL_REQUIRE(engine, "not support engine");
    return *engine;
}

//! The value's distance from the target, as a function of the volatility.
auto pricingError(const OptionValue& value, const OptionPoint& point, Real targetValue) {
    return [=](Volatility vol) {
        OptionPoint trial = point;
        trial.vol = vol;
        return value(trial) - targetValue;
    };
}

//! The top of the search. On a long call the mesh loses the value at the highest volatilities.
template <class Error>
Volatility ceilingFor(const Error& error) {
    for (Volatility vol = highest; vol > 0.25; vol *= 0.75)
        if (error(vol) >= 0.0)
            return vol;
    return highest;
}

template <class Engine>
Volatility bracketedSearch(const VanillaOption& option, Real targetValue) {
    const auto& engine = engineOfLive<Engine>(option);
    const Option::arguments terms = termsOf(option);
    const auto error =
        pricingError(Engine::valueWith(*terms.exercise), {engine.market(), terms}, targetValue);
    const Volatility ceiling = ceilingFor(error);
    return Brent().solve(error, accuracy, (lowest + ceiling) / 2.0, lowest, ceiling);
}

} // namespace

Volatility impliedVolatility(const VanillaOption& option, Real targetValue) {
    return termsOf(option).exercise->type() == Exercise::European
               ? bracketedSearch<AnalyticEuropeanManyEngine>(option, targetValue)
               : bracketedSearch<FDVanillaOptionGreeksEngine>(option, targetValue);
}

Volatility impliedVolatility(const BarrierOption& option, Real targetValue) {
    const auto& engine = engineOfLive<AnalyticGreeksBarrierEngine>(option);
    const auto terms = termsOf<BarrierOption::arguments>(option);
    terms.validate();
    const OptionPoint point(engine.market(), terms);
    Brent solver;
    solver.setLowerBound(lowest);
    return solver.solve(
        pricingError(AnalyticGreeksBarrierEngine::valueWith(terms), point, targetValue), accuracy,
        std::max(point.vol, lowest), 0.01);
}

} // namespace QuantLib
