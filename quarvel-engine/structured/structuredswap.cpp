#include "structured/structuredswap.hpp"

#include <algorithm>

namespace QuantLib {
namespace {

bool isPaid(const LegInfo& leg) {
    return std::all_of(leg.coupons().begin(), leg.coupons().end(),
                       [](const auto& flow) { return flow->hasOccurred(); });
}

} // namespace

bool StructuredSwap::isExpired() const {
    return isPaid(*payLeg_) && isPaid(*recLeg_);
}

void StructuredSwap::setupArguments(PricingEngine::arguments* target) const {
    auto* swap = dynamic_cast<arguments*>(target);
    QL_REQUIRE(swap, "wrong argument type");
    swap->payLeg = payLeg_;
    swap->recLeg = recLeg_;
    swap->exerciseSide = payLeg_->option() ? -1 : recLeg_->option() ? 1 : 0;
}

} // namespace QuantLib
