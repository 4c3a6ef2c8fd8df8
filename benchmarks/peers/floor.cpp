// What no reference run can do without: the library's normal numbers, and the checksum and the
// writing of as many values as it stores. Arguments: scenarios, file.
#include "timing.hpp"

#include <ql/math/randomnumbers/rngtraits.hpp>

#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int, char** arguments) {
    const long scenarios = std::stol(arguments[1]);
    constexpr std::size_t steps = 360, bytes = 3 * (steps + 1) * sizeof(double);
    std::vector<char> buffer(256 * 1024);

    reportBestTime([&] {
        const auto rsg = QuantLib::PseudoRandom::make_sequence_generator(4 * steps, 1);
        std::FILE* file = std::fopen(arguments[2], "wb");
        QL_REQUIRE(file, "cannot write " << arguments[2]);
        std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
        uLong crc = 0;
        for (long i = 0; i < scenarios; ++i) {
            const auto* values = reinterpret_cast<const Bytef*>(rsg.nextSequence().value.data());
            crc = crc32_z(crc, values, bytes);
            std::fwrite(values, 1, bytes, file);
        }
        std::fclose(file);
        std::remove(arguments[2]);
    });
}
