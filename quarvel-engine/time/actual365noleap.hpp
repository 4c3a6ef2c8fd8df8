#pragma once

#include <ql/time/daycounters/actual365fixed.hpp>

namespace QuantLib {

//! Actual/365 that does not count 29 February.
class Actual365NoLeap : public Actual365Fixed {
  public:
    Actual365NoLeap() : Actual365Fixed(NoLeap) {}
};

} // namespace QuantLib
