#include "instruments/barrierengine.hpp"

#include <ql/exercise.hpp>
#include <ql/pricingengines/barrier/analyticbarrierengine.hpp>

namespace QuantLib {

OptionValue AnalyticGreeksBarrierEngine::valueWith(const BarrierOption::arguments& terms) {
    return [&terms](const OptionPoint& point) {
        if (!point.hasTimeLeft()) {
            const bool knockIn =
                terms.barrierType == Barrier::DownIn || terms.barrierType == Barrier::UpIn;
            return knockIn ? terms.rebate : point.payoff();
        }
        AnalyticBarrierEngine engine(ext::make_shared<FlatMarketProcess>(point));
        auto& moved = dynamic_cast<BarrierOption::arguments&>(*engine.getArguments());
        moved = terms;
        moved.exercise = ext::make_shared<EuropeanExercise>(point.maturity);
        engine.calculate();
        return dynamic_cast<const Instrument::results&>(*engine.getResults()).value;
    };
}

void AnalyticGreeksBarrierEngine::calculate() const {
    const OptionPoint point(market_, arguments_);
    QL_REQUIRE(point.strike > 0.0, "strike must be positive");
    QL_REQUIRE(point.spot > 0.0, "negative or null underlying given");
    QL_REQUIRE(!triggered(point.spot), "barrier touched");
    QL_REQUIRE(point.vol > 0.0, "volatility must be positive");

    const OptionValue value = valueWith(arguments_);
    results_.value = value(point);
    results_.thetaPerDay = value(point.maturingADayEarlier()) - results_.value;
    addSpotGreeks(value, point);
    addBumpedGreeks(results_, value, point);
}

void AnalyticGreeksBarrierEngine::addSpotGreeks(const OptionValue& value,
                                                const OptionPoint& point) const {
    constexpr Real bump = 1e-4;
    const auto spotAt = [&](Real bumps) { return point.spot * (1.0 + bumps * bump); };
    const auto valueAt = [&](Real bumps) {
        OptionPoint moved = point;
        moved.spot = spotAt(bumps);
        return value(moved);
    };

    // Three values a bump apart: around the spot, or from it on if a bump would cross the barrier.
    const Real centre = triggered(spotAt(-1)) ? 1 : triggered(spotAt(1)) ? -1 : 0;
    const Real down = valueAt(centre - 1), middle = valueAt(centre), up = valueAt(centre + 1);
    const Real step = bump * point.spot;
    results_.gamma = (up - 2.0 * middle + down) / (step * step);
    results_.delta = (up - down) / (2.0 * step) - centre * step * results_.gamma;
}

} // namespace QuantLib
