#include "randomnumbers/mersennetwister.hpp"

#include "utilities/vectorised.hpp"

#include <algorithm>

namespace QuantLib {
namespace {

// MT19937 (Matsumoto and Nishimura, 1998), without branches or table look-ups.
using Word = std::uint32_t;
constexpr Size n = MersenneTwisterUniformRngExt::stateSize, m = 397;

inline Word twisted(Word word, Word following, Word distant) {
    const Word y = (word & 0x80000000U) | (following & 0x7fffffffU);
    return distant ^ (y >> 1) ^ (-(y & 1U) & 0x9908b0dfU);
}

inline Word tempered(Word y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    return y ^ (y >> 18);
}

//! (word + 1/2) / 2^32, exactly; only signed words have a vector conversion on every processor.
inline Real uniform(Word word) {
    return (Real(std::int32_t(word ^ 0x80000000U)) + (0x1p31 + 0.5)) * 0x1p-32;
}

QUARVEL_VECTORISED void advance(Word* state, Real* uniforms) {
    for (Size i = 0; i < n - m; ++i)
        state[i] = twisted(state[i], state[i + 1], state[i + m]);
    for (Size i = n - m; i < n - 1; ++i)
        state[i] = twisted(state[i], state[i + 1], state[i - (n - m)]);
    state[n - 1] = twisted(state[n - 1], state[0], state[m - 1]);

    for (Size i = 0; i < n; ++i)
        uniforms[i] = uniform(tempered(state[i]));
}

} // namespace

MersenneTwisterUniformRngExt::MersenneTwisterUniformRngExt(std::uint32_t seed) {
    state_[0] = seed;
    for (Word i = 1; i < n; ++i)
        state_[i] = 1812433253U * (state_[i - 1] ^ (state_[i - 1] >> 30)) + i;
}

void MersenneTwisterUniformRngExt::fill(Real* values, Size count) const {
    while (count > 0) {
        if (used_ == n)
            refill();
        const Size taken = std::min(count, n - used_);
        values = std::copy_n(&uniforms_[used_], taken, values);
        used_ += taken;
        count -= taken;
    }
}

void MersenneTwisterUniformRngExt::refill() const {
    advance(state_.data(), uniforms_.data());
    used_ = 0;
}

} // namespace QuantLib
