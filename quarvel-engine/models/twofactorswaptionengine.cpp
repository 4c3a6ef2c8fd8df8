#include "models/twofactorswaptionengine.hpp"

#include <ql/pricingengines/swap/discountingswapengine.hpp>

namespace QuantLib {

TwoFactorSwaptionEngine::TwoFactorSwaptionEngine(const ext::shared_ptr<TwoFactorAffineModel>& model,
                                                 Handle<YieldTermStructure> discountCurve,
                                                 Real range, Size intervals)
: GenericModelEngine(model), range_(range), intervals_(intervals),
  discountCurve_(std::move(discountCurve)) {
    registerWith(discountCurve_);
}

void TwoFactorSwaptionEngine::calculate() const {
    QL_REQUIRE(arguments_.settlementType == Settlement::Physical,
               "cash-settled swaptions not priced with G2 engine");

    // The model knows no spread on the floating leg, so it moves into the fixed rate.
    VanillaSwap swap = *arguments_.swap;
    swap.setPricingEngine(ext::make_shared<DiscountingSwapEngine>(discountCurve_, false));
    const Spread correction = swap.spread() * std::fabs(swap.floatingLegBPS() / swap.fixedLegBPS());

    results_.value =
        model_->swaption(arguments_, swap.fixedRate() - correction, range_, intervals_);
}

} // namespace QuantLib
