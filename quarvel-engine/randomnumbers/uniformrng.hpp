#pragma once

#include "randomnumbers/mersennetwister.hpp"
#include "randomnumbers/randomtraitparser.hpp"

#include <ql/math/randomnumbers/knuthuniformrng.hpp>
#include <ql/math/randomnumbers/lecuyeruniformrng.hpp>
#include <ql/math/randomnumbers/ranluxuniformrng.hpp>

#include <variant>
#include <vector>

namespace QuantLib {

//! Any of the five uniform generators, so that each transform is compiled once for all of them.
class UniformRng {
  public:
    using sample_type = Sample<Real>;

    //! A seed of 0 is the default seed for Ranlux, and the seed generator's next for the others.
    UniformRng(CrudeRandomType kind, unsigned long seed);

    //! Starts again as if built with this seed.
    void setSeed(unsigned long seed);

    sample_type next() const {
        return std::visit([](const auto& rng) { return rng.next(); }, rng_);
    }
    //! Overwrites the values with the next numbers.
    void fill(std::vector<Real>& values) const;

  private:
    CrudeRandomType kind_;
    std::variant<MersenneTwisterUniformRngExt, KnuthUniformRng, Ranlux3UniformRng,
                 Ranlux4UniformRng, LecuyerUniformRng>
        rng_{MersenneTwisterUniformRngExt(1)};
};

//! Vectors of consecutive uniform numbers.
class UniformRsg {
  public:
    using sample_type = Sample<std::vector<Real>>;

    UniformRsg(Size dimension, UniformRng rng)
    : rng_(std::move(rng)), sequence_(std::vector<Real>(dimension), 1.0) {}

    void setSeed(unsigned long seed) { rng_.setSeed(seed); }
    Size dimension() const { return sequence_.value.size(); }

    const sample_type& nextSequence() const {
        rng_.fill(sequence_.value);
        return sequence_;
    }

  private:
    UniformRng rng_;
    mutable sample_type sequence_;
};

} // namespace QuantLib
