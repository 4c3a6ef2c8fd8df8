#include "instruments/fdvanillaengine.hpp"

#include <ql/exercise.hpp>
#include <ql/pricingengines/vanilla/fdblackscholesvanillaengine.hpp>

#include <algorithm>

namespace QuantLib {
namespace {

struct MeshResults {
    Real value, delta, gamma;
};

//! The exercise dates, moved together to end at the point's maturity, that are still to come.
std::vector<Date> datesAhead(const Exercise& exercise, const OptionPoint& point) {
    const BigInteger shift = point.maturity - exercise.lastDate();
    std::vector<Date> dates;
    for (const Date& date : exercise.dates())
        if (date + shift > point.referenceDate)
            dates.push_back(date + shift);
    return dates;
}

ext::shared_ptr<Exercise> exerciseAt(const Exercise& exercise, const OptionPoint& point) {
    if (exercise.type() == Exercise::American)
        return ext::make_shared<AmericanExercise>(point.maturity);
    return ext::make_shared<BermudanExercise>(datesAhead(exercise, point));
}

MeshResults solve(const Exercise& exercise, const OptionPoint& point) {
    if (!point.hasTimeLeft())
        return {point.payoff(), point.payoff() > 0.0 ? Real(point.type) : 0.0, 0.0};

    // Driven directly: an instrument would consult the global evaluation date.
    FdBlackScholesVanillaEngine engine(ext::make_shared<FlatMarketProcess>(point), 100, 100, 0,
                                       FdmSchemeDesc::CrankNicolson());
    auto& terms = dynamic_cast<Option::arguments&>(*engine.getArguments());
    terms.payoff = ext::make_shared<PlainVanillaPayoff>(point.type, point.strike);
    terms.exercise = exerciseAt(exercise, point);
    engine.calculate();
    const auto& results = dynamic_cast<const OneAssetOption::results&>(*engine.getResults());
    return {results.value, results.delta, results.gamma};
}

Real valueADayEarlier(const Exercise& exercise, const OptionPoint& point) {
    const OptionPoint earlier = point.maturingADayEarlier();
    const Real value = solve(exercise, earlier).value;
    // A right that the shift brings forward to today is not lost: it can be used today.
    const bool exercisable =
        datesAhead(exercise, earlier).size() < datesAhead(exercise, point).size();
    return exercisable ? std::max(value, point.payoff()) : value;
}

} // namespace

OptionValue FDVanillaOptionGreeksEngine::valueWith(const Exercise& exercise) {
    return [&exercise](const OptionPoint& point) { return solve(exercise, point).value; };
}

void FDVanillaOptionGreeksEngine::calculate() const {
    const Exercise& exercise = *arguments_.exercise;
    const OptionPoint point(market_, arguments_);
    const MeshResults mesh = solve(exercise, point);
    results_.value = mesh.value;
    results_.delta = mesh.delta;
    results_.gamma = mesh.gamma;
    results_.thetaPerDay = valueADayEarlier(exercise, point) - mesh.value;
    addBumpedGreeks(results_, valueWith(exercise), point);
}

Real FDVanillaOptionGreeksManyEngine::resultAt(OptionResult result, const OptionPoint& point,
                                               const Exercise& exercise) const {
    const MeshResults mesh = solve(exercise, point);
    const auto bumped = [&](Real FlatMarket::*input) {
        return perPercentagePoint(input, valueWith(exercise), point, mesh.value);
    };
    switch (result) {
    case OptionResult::NPV:
        return mesh.value;
    case OptionResult::Delta:
        return mesh.delta;
    case OptionResult::Gamma:
        return mesh.gamma;
    case OptionResult::Vega:
        return bumped(&FlatMarket::vol);
    case OptionResult::Theta:
        return valueADayEarlier(exercise, point) - mesh.value;
    case OptionResult::Rho:
        return bumped(&FlatMarket::rf);
    case OptionResult::DivRho:
        return bumped(&FlatMarket::div);
    default:
        return point.payoff();
    }
}

} // namespace QuantLib
