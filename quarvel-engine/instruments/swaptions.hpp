// European swaptions and their engines of one constant volatility.
#pragma once

#include <ql/instruments/swaption.hpp>

namespace QuantLib {

//! A swaption that, when priced, says which of its swap and its exercise is missing.
class SwaptionExt : public Swaption {
  public:
    using Swaption::Swaption;
    bool isExpired() const override { return exercise_ && Swaption::isExpired(); }
    void setupArguments(PricingEngine::arguments* args) const override;
};

//! The right to enter the instrument, which must be a vanilla swap, by physical settlement.
ext::shared_ptr<Swaption> europeanSwaption(const ext::shared_ptr<Instrument>& underlying,
                                           const Date& exerciseDate);

//! \name Engines
/*! Time to exercise runs from the evaluation date of each valuation, under Actual/365 (Fixed). */
//@{
ext::shared_ptr<PricingEngine> blackSwaptionEngine(const ext::shared_ptr<YieldTermStructure>& curve,
                                                   Volatility volatility);
ext::shared_ptr<PricingEngine>
bachelierSwaptionEngine(const ext::shared_ptr<YieldTermStructure>& curve, Volatility volatility);
//@}

} // namespace QuantLib
