#include "instruments/instrumentstate.hpp"

#include <ql/instruments/bond.hpp>
#include <ql/instruments/oneassetoption.hpp>

namespace QuantLib {
namespace {

//! Names the protected members, so that pointers to them can be taken.
struct Access : Instrument {
    using Instrument::calculated_;
    using Instrument::engine_;
    using Instrument::errorEstimate_;
    using Instrument::NPV_;
    using Instrument::valuationDate_;
};

bool holdsExpiredResults(const Instrument& instrument) {
    return instrument.*&Access::NPV_ == 0.0 && instrument.*&Access::errorEstimate_ == 0.0 &&
           instrument.*&Access::valuationDate_ == Date();
}

template <class Kind>
void clearResultsOf(const Instrument& instrument) {
    if (dynamic_cast<const Kind*>(&instrument) == nullptr)
        return;
    typename Kind::results none;
    none.reset();
    instrument.fetchResults(&none);
}

} // namespace

void applyExpiry(const Instrument& instrument) {
    if (instrument.*&Access::calculated_ &&
        instrument.isExpired() != holdsExpiredResults(instrument))
        set_calculated(instrument, false);
}

void initialiseResults(const Instrument& instrument) {
    if (instrument.*&Access::NPV_ != Null<Real>())
        return;
    clearResultsOf<OneAssetOption>(instrument);
    clearResultsOf<Bond>(instrument);
}

void set_calculated(const Instrument& instrument, bool calculated) {
    // The flag is mutable, which a pointer to member does not know.
    const_cast<Instrument&>(instrument).*& Access::calculated_ = calculated;
}

const ext::shared_ptr<PricingEngine>& engineOf(const Instrument& instrument) {
    return instrument.*&Access::engine_;
}

} // namespace QuantLib
