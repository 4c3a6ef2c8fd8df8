#include "randomnumbers/seedgenerator.hpp"

#include <vector>

namespace QuantLib {

SeedGeneratorExt& SeedGeneratorExt::instance() {
    static SeedGeneratorExt generator;
    return generator;
}

// The library's own steps, with the seed in place of the clock.
void SeedGeneratorExt::initialize_with_seed(long seed) {
    const MersenneTwisterUniformRng first(effectiveSeed(seed));
    const MersenneTwisterUniformRng second(first.nextInt32());
    const unsigned long skip = second.nextInt32() % 1000;
    std::vector<unsigned long> key(4);
    for (unsigned long& word : key)
        word = second.nextInt32();

    rng_ = MersenneTwisterUniformRng(key);
    for (unsigned long i = 0; i < skip; ++i)
        rng_.nextInt32();
}

unsigned long effectiveSeed(unsigned long seed) {
    return seed != 0 ? seed : SeedGeneratorExt::instance().get();
}

} // namespace QuantLib
