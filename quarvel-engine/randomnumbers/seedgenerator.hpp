#pragma once

#include <ql/math/randomnumbers/mt19937uniformrng.hpp>

namespace QuantLib {

//! The process-wide source of seeds, for generators that are given none.
/*! It starts from the clock like the library's own, which cannot be re-seeded. */
class SeedGeneratorExt {
  public:
    static SeedGeneratorExt& instance();

    unsigned long get() { return rng_.nextInt32(); }
    //! Makes every later seed a function of this one; 0 stands for the next seed.
    void initialize_with_seed(long seed);

  private:
    SeedGeneratorExt() = default;

    MersenneTwisterUniformRng rng_;
};

//! The seed as it is, or for 0 the next one of the seed generator.
unsigned long effectiveSeed(unsigned long seed);

} // namespace QuantLib
