#pragma once

#include "structured/leginfo.hpp"

#include <ql/instrument.hpp>

namespace QuantLib {

//! Two legs of Monte-Carlo coupons, of which one may carry the right to cancel both.
class StructuredSwap : public Instrument {
  public:
    struct arguments : PricingEngine::arguments {
        ext::shared_ptr<LegInfo> payLeg, recLeg;
        //! -1 where the option is ours, on the pay leg; +1 on the receive leg; 0 without one.
        Integer exerciseSide = 0;

        void validate() const override {}
    };

    StructuredSwap(ext::shared_ptr<LegInfo> payLeg, ext::shared_ptr<LegInfo> recLeg)
    : payLeg_(std::move(payLeg)), recLeg_(std::move(recLeg)) {}

    bool isExpired() const override;
    void setupArguments(PricingEngine::arguments* target) const override;

  private:
    ext::shared_ptr<LegInfo> payLeg_, recLeg_;
};

} // namespace QuantLib
