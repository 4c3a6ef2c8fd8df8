#include "instruments/portfolio.hpp"

#include "instruments/instrumentstate.hpp"
#include "instruments/results.hpp"

#include <algorithm>
#include <utility>

namespace QuantLib {

PortfolioInstrument::PortfolioInstrument(std::vector<Real> multiples,
                                         std::vector<ext::shared_ptr<Instrument>> instruments)
: multiples_(std::move(multiples)), instruments_(std::move(instruments)) {
    QL_REQUIRE(!multiples_.empty(), "multiples is empty");
    QL_REQUIRE(!instruments_.empty(), "instruments is empty");
    if (multiples_.size() == 1)
        multiples_.resize(instruments_.size(), Real(multiples_[0]));
    QL_REQUIRE(multiples_.size() >= instruments_.size(),
               "not enough multiples (instruments - " << instruments_.size() << ", multiples - "
                                                      << multiples_.size() << ")");
    for (const auto& member : instruments_) {
        if (member) {
            registerWith(member);
            member->alwaysForwardNotifications();
        }
    }
}

bool PortfolioInstrument::isExpired() const {
    return std::all_of(instruments_.begin(), instruments_.end(),
                       [](const auto& member) { return member->isExpired(); });
}

template <class Measure>
auto PortfolioInstrument::weightedSum(const Measure& measure) const {
    auto sum = measure(0) * multiples_[0];
    for (Size i = 1; i < instruments_.size(); ++i)
        sum += measure(i) * multiples_[i];
    return sum;
}

std::vector<Real> PortfolioInstrument::get_results(const std::string& name) const {
    return {weightedSum([&](Size i) {
        const std::vector<Real> results =
            VizuzOzuViz::ResultsHelper::results(instruments_[i], name);
        QL_REQUIRE(results.size() == 1, "result size must be 1, check instrument" << i);
        return results.front();
    })};
}

Matrix PortfolioInstrument::calculate_many(const CalculateManyParameter& parameter) const {
    return weightedSum([&](Size i) {
        return VizuzOzuViz::CalculationManyHelper::calculate_many(instruments_[i], parameter);
    });
}

void PortfolioInstrument::calculate() const {
    // A member expires without notice, so the sum is taken afresh; the members keep their values.
    if (!frozen_)
        calculated_ = false;
    Instrument::calculate();
}

void PortfolioInstrument::performCalculations() const {
    errorEstimate_ = Null<Real>();
    NPV_ = weightedSum([&](Size i) {
        applyExpiry(*instruments_[i]);
        return instruments_[i]->NPV();
    });
}

} // namespace QuantLib
