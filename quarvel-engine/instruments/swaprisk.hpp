#pragma once

#include "instruments/swapflows.hpp"
#include "time/periodinterval.hpp"

#include <map>
#include <utility>
#include <vector>

namespace QuantLib {

class YieldCurveBuilder;

//! The rate sensitivities that go with one valuation of a swap, each computed on first request.
/*! With V+ and V- the values after annually compounded zero rates move up and down by a basis
    point, rho is (V+ - V-) / 2 and convexity V+ - 2 V + V-. */
class SwapRisk {
  public:
    struct Sensitivity {
        LegValues rho, convexity;
    };
    enum class Shift { Parallel, ByBucket };

    //! Values the flows on the builder's definition, rebuilt at their date.
    SwapRisk(SwapFlows flows, ext::shared_ptr<YieldCurveBuilder> builder,
             std::vector<PeriodInterval> buckets);

    const Date& date() const { return flows_.date(); }
    const SwapFlows::Valuation& valuation() const { return valuation_; }

    //! One for the parallel shift, or one for each bucket; the target is date() or later.
    const std::vector<Sensitivity>& sensitivities(Shift shift, const Date& target);

  private:
    std::vector<Sensitivity> shifted(Shift shift, const SwapFlows& flows,
                                     const ext::shared_ptr<YieldTermStructure>& curve) const;

    SwapFlows flows_;
    ext::shared_ptr<YieldCurveBuilder> builder_;
    std::vector<PeriodInterval> buckets_;
    ext::shared_ptr<YieldTermStructure> curve_;
    SwapFlows::Valuation valuation_;
    std::map<std::pair<Shift, Date>, std::vector<Sensitivity>> computed_;
};

} // namespace QuantLib
