// The library's Mersenne twister with its inverse normal. Arguments: draws, dimension.
#include "timing.hpp"

#include <ql/math/randomnumbers/rngtraits.hpp>

#include <string>

int main(int, char** arguments) {
    const long draws = std::stol(arguments[1]), dimension = std::stol(arguments[2]);
    reportBestTime([&] {
        const auto rsg = QuantLib::PseudoRandom::make_sequence_generator(dimension, 1);
        for (long i = 0; i < draws; ++i)
            rsg.nextSequence();
    });
}
