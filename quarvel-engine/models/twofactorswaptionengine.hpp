#pragma once

#include "models/twofactoraffinemodel.hpp"

#include <ql/pricingengines/genericmodelengine.hpp>

namespace QuantLib {

//! Prices a European swaption under a two-factor model, as if exercised at the swap's start.
class TwoFactorSwaptionEngine
: public GenericModelEngine<TwoFactorAffineModel, Swaption::arguments, Swaption::results> {
  public:
    TwoFactorSwaptionEngine(const ext::shared_ptr<TwoFactorAffineModel>& model,
                            Handle<YieldTermStructure> discountCurve, Real range, Size intervals);
    void calculate() const override;

  private:
    Real range_;
    Size intervals_;
    Handle<YieldTermStructure> discountCurve_;
};

} // namespace QuantLib
