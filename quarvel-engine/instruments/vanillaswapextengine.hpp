#pragma once

#include "curves/yieldcurve.hpp"
#include "instruments/vanillaswapext.hpp"

#include <vector>

namespace QuantLib {

//! Forecasts and discounts on a copy of the curve's definition, rebuilt at the evaluation date.
class VanillaSwapExtEngine
: public GenericEngine<VanillaSwapExt::arguments, VanillaSwapExt::results> {
  public:
    explicit VanillaSwapExtEngine(const ext::shared_ptr<YieldCurveExt>& curve,
                                  std::vector<PeriodInterval> buckets = {});

    void reset() override;
    void calculate() const override;

    ext::shared_ptr<SwapRisk> riskOf(SwapFlows flows) const;

  private:
    ext::shared_ptr<YieldCurveBuilder> builder_;
    std::vector<PeriodInterval> buckets_;
};

//! The curve itself; fails unless it keeps its definition.
ext::shared_ptr<YieldCurveExt> asYieldCurveExt(const ext::shared_ptr<YieldTermStructure>& curve);

//! Gives an extended swap an engine on the curve, and links its index to that curve.
void priceOnCurve(const ext::shared_ptr<Instrument>& instrument,
                  const ext::shared_ptr<YieldTermStructure>& curve);

} // namespace QuantLib
