#include "instruments/vanillaswapextengine.hpp"

#include "curves/yieldcurvebuilder.hpp"

#include <utility>

namespace QuantLib {

VanillaSwapExtEngine::VanillaSwapExtEngine(const ext::shared_ptr<YieldCurveExt>& curve,
                                           std::vector<PeriodInterval> buckets)
: builder_(ext::make_shared<YieldCurveBuilder>(*curve)), buckets_(std::move(buckets)) {
    // The copy shares the curve's extrapolation, whose parameters may change.
    registerWith(curve);
}

void VanillaSwapExtEngine::reset() {
    GenericEngine::reset();
    // A plain swap sets only the legs, and must not pass on what the previous swap left.
    arguments_.date = Date();
}

void VanillaSwapExtEngine::calculate() const {
    results_.risk = riskOf(SwapFlows(arguments_.date, arguments_.legs, arguments_.payer));

    // The swap derives its fair rate and spread from these.
    const auto& [npv, bps] = results_.risk->valuation();
    results_.value = npv[0] + npv[1];
    results_.legNPV.assign(npv.begin(), npv.end());
    results_.legBPS.assign(bps.begin(), bps.end());
    results_.valuationDate = arguments_.date;
}

ext::shared_ptr<SwapRisk> VanillaSwapExtEngine::riskOf(SwapFlows flows) const {
    return ext::make_shared<SwapRisk>(std::move(flows), builder_, buckets_);
}

ext::shared_ptr<YieldCurveExt> asYieldCurveExt(const ext::shared_ptr<YieldTermStructure>& curve) {
    auto extended = ext::dynamic_pointer_cast<YieldCurveExt>(curve);
    QL_REQUIRE(extended, "yieldCurveExt is needed");
    return extended;
}

void priceOnCurve(const ext::shared_ptr<Instrument>& instrument,
                  const ext::shared_ptr<YieldTermStructure>& curve) {
    const auto engine = ext::make_shared<VanillaSwapExtEngine>(asYieldCurveExt(curve));
    const auto swap = ext::dynamic_pointer_cast<VanillaSwapExt>(instrument);
    QL_REQUIRE(swap, "VanillaSwapExt is needed");
    const auto index = ext::dynamic_pointer_cast<IborIndexExt>(swap->iborIndex());
    QL_REQUIRE(index, "IborIndexExt is needed");

    index->relinkableCurve().linkTo(curve);
    swap->setPricingEngine(engine);
}

} // namespace QuantLib
