#include "instruments/swaprisk.hpp"

#include "curves/yieldcurvebuilder.hpp"

namespace QuantLib {
namespace {

//! While it lives, the builder's shocked views lie over the given curve.
class ScopedBaseCurve {
  public:
    ScopedBaseCurve(YieldCurveBuilder& builder, const ext::shared_ptr<YieldTermStructure>& curve)
    : builder_(builder) {
        builder_.set_basecurve(curve);
    }
    ~ScopedBaseCurve() { builder_.setback_basecurve(); }

    ScopedBaseCurve(const ScopedBaseCurve&) = delete;
    ScopedBaseCurve& operator=(const ScopedBaseCurve&) = delete;

  private:
    YieldCurveBuilder& builder_;
};

} // namespace

SwapRisk::SwapRisk(SwapFlows flows, ext::shared_ptr<YieldCurveBuilder> builder,
                   std::vector<PeriodInterval> buckets)
: flows_(std::move(flows)), builder_(std::move(builder)), buckets_(std::move(buckets)),
  curve_(builder_->clone(date())), valuation_(flows_.valuedOn(*curve_)) {}

const std::vector<SwapRisk::Sensitivity>& SwapRisk::sensitivities(Shift shift, const Date& target) {
    const std::pair key(shift, target);
    if (const auto known = computed_.find(key); known != computed_.end())
        return known->second;

    std::vector<Sensitivity> fresh =
        target == date()
            ? shifted(shift, flows_, curve_)
            : shifted(shift, flows_.advancedTo(target, *curve_), builder_->clone(target));
    return computed_[key] = std::move(fresh);
}

std::vector<SwapRisk::Sensitivity>
SwapRisk::shifted(Shift shift, const SwapFlows& flows,
                  const ext::shared_ptr<YieldTermStructure>& curve) const {
    const ScopedBaseCurve scope(*builder_, curve);
    const LegValues base = flows.valuedOn(*curve).npv;

    // Without a bucket, the whole curve moves.
    const auto sensitivityTo = [&](const auto&... bucket) {
        const auto valuesAfter = [&](Spread move) {
            return flows.valuedOn(*builder_->zero_shock_wrapper(bucket..., move, true)).npv;
        };
        const LegValues up = valuesAfter(basisPoint), down = valuesAfter(-basisPoint);
        Sensitivity result{};
        for (Size leg = 0; leg < base.size(); ++leg) {
            result.rho[leg] = (up[leg] - down[leg]) / 2.0;
            result.convexity[leg] = up[leg] - 2.0 * base[leg] + down[leg];
        }
        return result;
    };

    if (shift == Shift::Parallel)
        return {sensitivityTo()};
    std::vector<Sensitivity> results;
    for (const PeriodInterval& bucket : buckets_)
        results.push_back(sensitivityTo(bucket));
    return results;
}

} // namespace QuantLib
