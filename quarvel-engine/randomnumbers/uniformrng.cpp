#include "randomnumbers/uniformrng.hpp"

#include "randomnumbers/seedgenerator.hpp"

#include <ql/errors.hpp>

namespace QuantLib {

UniformRng::UniformRng(CrudeRandomType kind, unsigned long seed) : kind_(kind) {
    setSeed(seed);
}

void UniformRng::setSeed(unsigned long seed) {
    switch (kind_) {
    case CrudeRandomType::MersenneTwister:
        rng_.emplace<MersenneTwisterUniformRngExt>(std::uint32_t(effectiveSeed(seed)));
        break;
    case CrudeRandomType::Knuth:
        rng_.emplace<KnuthUniformRng>(effectiveSeed(seed));
        break;
    case CrudeRandomType::Ranlux3:
        rng_.emplace<Ranlux3UniformRng>(std::uint32_t(seed));
        break;
    case CrudeRandomType::Ranlux4:
        rng_.emplace<Ranlux4UniformRng>(std::uint32_t(seed));
        break;
    case CrudeRandomType::Lecuyer:
        // A larger one leaves the state negative, and the state indexes the shuffle table.
        QL_REQUIRE(seed <= 4294967295UL, "seed must not exceed 4294967295 for lecuyer");
        rng_.emplace<LecuyerUniformRng>(effectiveSeed(seed));
        break;
    }
}

void UniformRng::fill(std::vector<Real>& values) const {
    if (const auto* twister = std::get_if<MersenneTwisterUniformRngExt>(&rng_))
        return twister->fill(values.data(), values.size());
    for (Real& value : values)
        value = next().value;
}

} // namespace QuantLib
