#include "calibration/modelcalibrator.hpp"

#include "models/ratemodel.hpp"
#include "models/twofactorswaptionengine.hpp"

#include <ql/pricingengines/swaption/jamshidianswaptionengine.hpp>

namespace QuantLib {
namespace {

//! Empty for a model that is not affine.
ext::shared_ptr<PricingEngine> swaptionEngine(const ext::shared_ptr<CalibratedModel>& model,
                                              const Handle<YieldTermStructure>& curve) {
    constexpr Real range = 3.0;
    constexpr Size intervals = 20;
    if (const auto oneFactor = ext::dynamic_pointer_cast<OneFactorAffineModel>(model))
        return ext::make_shared<JamshidianSwaptionEngine>(oneFactor, curve);
    if (const auto twoFactor = ext::dynamic_pointer_cast<TwoFactorAffineModel>(model))
        return ext::make_shared<TwoFactorSwaptionEngine>(twoFactor, curve, range, intervals);
    return nullptr;
}

} // namespace

std::vector<Real> ModelCalibrator::calibrate_model(
    const ext::shared_ptr<scenariogenerator::ProcessValue>& processModel,
    const std::vector<ext::shared_ptr<CalibrationHelper>>& helpers, OptimizationMethod& method,
    const EndCriteria& criteria, const Constraint& constraint, const std::vector<Real>& weights,
    const std::vector<bool>& fixParameters) const {
    const auto model = ext::dynamic_pointer_cast<CalibratedModel>(processModel);
    QL_REQUIRE(model, "CalibratedModel type is required");
    for (const Real weight : weights)
        QL_REQUIRE(weight >= 0.0, "weight (" << weight << ") must be non-negative");
    const Handle<YieldTermStructure> curve(
        ext::dynamic_pointer_cast<scenariogenerator::IR_ProcessModel>(model)->model_yieldcurve());

    for (const ext::shared_ptr<CalibrationHelper>& helper : helpers) {
        const auto black = ext::dynamic_pointer_cast<BlackCalibrationHelper>(helper);
        QL_REQUIRE(black, "BlackCalibrationHelper type is required");
        black->setPricingEngine(swaptionEngine(model, curve));
    }
    model->calibrate(helpers, method, criteria, constraint, weights, fixParameters);

    const Array parameters = model->params();
    return {parameters.begin(), parameters.end()};
}

} // namespace QuantLib
