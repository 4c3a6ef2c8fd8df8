#pragma once

#include <ql/methods/montecarlo/sample.hpp>

#include <array>
#include <cstdint>

namespace QuantLib {

//! The library's Mersenne twister, number for number, made a whole state at a time.
class MersenneTwisterUniformRngExt {
  public:
    static constexpr Size stateSize = 624;

    explicit MersenneTwisterUniformRngExt(std::uint32_t seed);

    Sample<Real> next() const {
        if (used_ == stateSize)
            refill();
        return {uniforms_[used_++], 1.0};
    }

    //! The next `count` numbers.
    void fill(Real* values, Size count) const;

  private:
    void refill() const;

    mutable std::array<std::uint32_t, stateSize> state_;
    mutable std::array<Real, stateSize> uniforms_{};
    mutable Size used_ = stateSize;
};

} // namespace QuantLib
