// What we add to the library's Instrument and PricingEngine.
#pragma once

#include <ql/instrument.hpp>

namespace QuantLib {

//! Marks the cached results stale if the instrument has expired, or come back to life, since.
/*! The library tests expiry only while its cache is stale, and the evaluation date moves without
    notice. Call this ahead of reading an instrument's results: an expired one is then worth 0
    whenever it was last valued, and one that is live again is valued afresh. No result is
    touched, so a frozen instrument loses nothing by it.
*/
void applyExpiry(const Instrument& instrument);

//! Marks every result of an instrument that has no value yet as not provided.
/*! The library leaves those of options and bonds uninitialised, and serves them once frozen. */
void initialiseResults(const Instrument& instrument);

//! Declares the results up to date, or stale, and notifies nobody.
void set_calculated(const Instrument& instrument, bool calculated);

//! The instrument's engine; empty if it has none.
const ext::shared_ptr<PricingEngine>& engineOf(const Instrument& instrument);

//! The engine's kind code, which is the same for all of them.
inline Integer type(const PricingEngine&) {
    return 999;
}

} // namespace QuantLib
