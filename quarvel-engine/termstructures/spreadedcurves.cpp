#include "termstructures/spreadedcurves.hpp"

#include "math/interestrates.hpp"
#include "termstructures/curvefunctions.hpp"

namespace QuantLib {

ZeroSpreadedCurve::ZeroSpreadedCurve(Handle<YieldTermStructure> base, bool takesExtrapolation,
                                     Compounding compounding, Frequency frequency)
: base_(std::move(base)), takesExtrapolation_(takesExtrapolation), compounding_(compounding),
  frequency_(frequency) {
    registerWith(base_);
}

void ZeroSpreadedCurve::set_extrapolation(const ext::shared_ptr<Extrapolation>& extrapolation) {
    Extrapolation& tail = *extrapolation;
    const auto base = extensionOf(*base_);
    const std::vector<Time> pillars = base ? base->pillarTimes() : std::vector<Time>();
    requirePillars(pillars);
    tail.fit(*this, pillars, baseForwardAt(pillars.back()) + spreadAt(pillars.back()));
    YieldTermStructureExt::set_extrapolation(extrapolation);
}

Rate ZeroSpreadedCurve::baseForwardAt(Time lastPillar) const {
    // The very forward that the base holds, so that a spread of zero changes nothing.
    const auto flat =
        ext::dynamic_pointer_cast<FlatForwardExtrapolation>(extensionOf(*base_)->extrapolation());
    return flat ? flat->instFwdMax() : instantaneousForward(**base_, lastPillar);
}

void ZeroSpreadedCurve::takeOverExtrapolation() {
    if (takesExtrapolation_)
        set_extrapolation(extensionOf(*base_)->extrapolation()->clone());
}

void ZeroSpreadedCurve::update() {
    // Without a base there is no reference date, which a yield curve's update would ask for.
    if (base_.empty())
        return notifyObservers();
    refresh();
    YieldTermStructure::update();
}

Rate ZeroSpreadedCurve::zeroYieldImpl(Time t) const {
    if (takesExtrapolation_ && t > maxTime())
        return extrapolation()->zeroYield(t);
    const InterestRate base = QuantLib::zeroRate(**base_, t, compounding_, frequency_, true);
    const InterestRate spreaded(base + spreadAt(t), base.dayCounter(), compounding_, frequency_);
    return equivalentRate(spreaded, Continuous, NoFrequency, t);
}

ZeroSpreadedTermStructureExt::ZeroSpreadedTermStructureExt(Handle<YieldTermStructure> base,
                                                           Handle<Quote> spread,
                                                           bool takesExtrapolation,
                                                           Compounding compounding,
                                                           Frequency frequency, const DayCounter&)
: ZeroSpreadedCurve(std::move(base), takesExtrapolation, compounding, frequency),
  spread_(std::move(spread)) {
    registerWith(spread_);
    // The base may be linked later, unless its extrapolation is wanted.
    if (takesExtrapolation || !base_.empty())
        refresh();
}

void ZeroSpreadedTermStructureExt::refresh() {
    enableExtrapolation(base_->allowsExtrapolation());
    takeOverExtrapolation();
}

} // namespace QuantLib
