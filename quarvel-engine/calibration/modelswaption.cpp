#include "calibration/modelswaption.hpp"

#include "instruments/swaptions.hpp"
#include "instruments/vanillaswapext.hpp"
#include "models/ratemodel.hpp"
#include "time/dates.hpp"
#include "time/southkorea.hpp"

#include <ql/pricingengines/swap/discountingswapengine.hpp>
#include <ql/pricingengines/swaption/jamshidianswaptionengine.hpp>

namespace QuantLib {

Real model_swaption(const ext::shared_ptr<scenariogenerator::ProcessValue>& model,
                    const Period& expiry, const Period& tenor, Rate strike) {
    const auto rateModel = ext::dynamic_pointer_cast<scenariogenerator::IR_ProcessModel>(model);
    QL_REQUIRE(rateModel, "short-rate model is required");
    const RelinkableHandle<YieldTermStructure> curve(rateModel->model_yieldcurve());
    const auto affine = ext::dynamic_pointer_cast<OneFactorAffineModel>(model);
    QL_REQUIRE(affine, "single factor affine model needed.");

    const SouthKoreaExt calendar(SouthKoreaExt::KRX);
    const Date exercise =
        advance(calendar, curve.currentLink()->referenceDate(), expiry, ModifiedFollowing);
    const Date start = advance(calendar, exercise, Period(1, Days));
    const auto index = MakeIborIndexExt("KRWCD", "3M", curve);
    const auto swapAt = [&](Swap::Type side, Rate fixedRate) {
        return MakeVanillaSwapExt(side, 1.0, start, tenor, fixedRate, index, 0.0, "DEFAULT");
    };

    const auto forwardSwap = swapAt(Swap::Receiver, 0.0);
    forwardSwap->setPricingEngine(ext::make_shared<DiscountingSwapEngine>(curve, false));
    const Rate forward = forwardSwap->fairRate();
    if (strike == Null<Rate>())
        strike = forward;

    const auto swaption =
        europeanSwaption(swapAt(forward < strike ? Swap::Payer : Swap::Receiver, strike), exercise);
    swaption->setPricingEngine(ext::make_shared<JamshidianSwaptionEngine>(affine, curve));
    return swaption->NPV();
}

} // namespace QuantLib
