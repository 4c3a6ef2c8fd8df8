#include "instruments/portfolio.hpp"

#include "instruments/instrumentstate.hpp"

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

void PortfolioInstrument::calculate() const {
    // A member expires without notice, so the sum is taken afresh; the members keep their values.
    if (!frozen_)
        calculated_ = false;
    Instrument::calculate();
}

void PortfolioInstrument::performCalculations() const {
    errorEstimate_ = Null<Real>();
    NPV_ = weightedSum([](const auto& member) {
        applyExpiry(*member);
        return member->NPV();
    });
}

} // namespace QuantLib
