// The volatility at which an option's own engine gives the target value, to within 1e-4. Neither
// the option nor its engine changes.
#pragma once

#include <ql/instruments/barrieroption.hpp>
#include <ql/instruments/vanillaoption.hpp>

namespace QuantLib {

//! Sought between 1e-7 and 4.
Volatility impliedVolatility(const VanillaOption& option, Real targetValue);

//! Sought outwards from the engine's volatility, since several may give the same value.
Volatility impliedVolatility(const BarrierOption& option, Real targetValue);

} // namespace QuantLib
