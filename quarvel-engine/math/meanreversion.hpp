// The integrals of exp(-a t) that mean-reverting models are made of, accurate for any speed a.
#pragma once

#include <ql/types.hpp>

namespace QuantLib {

//! Below this speed, the square root of the machine's epsilon, a process does not revert.
constexpr Real leastSpeed = 0x1p-26;

//! (1 - exp(-a t)) / a, the integral of exp(-a u) over [0, t]; t unless a is positive.
Real decayIntegral(Real a, Time t);

//! As decayIntegral, but t for every speed below the least.
Real reversionTime(Real a, Time t);

//! The variance that dx = -a x dt + sigma dW gains over a time t.
Real reversionVariance(Real a, Volatility sigma, Time t);

//! The integral of decayIntegral(a, u) decayIntegral(b, u) over [0, t], for positive speeds.
Real decayProductIntegral(Real a, Real b, Time t);

} // namespace QuantLib
