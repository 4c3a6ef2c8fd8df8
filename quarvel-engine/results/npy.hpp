// The headers of NumPy's .npy format, version 1.0, for little-endian arrays in C order.
#pragma once

#include <ql/types.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace QuantLib {

// Numbers and records go to the file as they lie in memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && sizeof(Real) == 8);

constexpr char BigEndianTest() {
    return '<';
}

inline std::string BigEndianTestStr() {
    return {BigEndianTest()};
}

//! One column of a packed record.
struct col_type {
    std::string columnName;
    std::string columnType; //!< "i" for an integer, "f" for a real, "S" for text
    Size columnSize;
};

//! "[('no', '<i4'),('name', '<S200')],"
std::string build_complex_descr(const std::vector<col_type>& columns);
//! Withdrawn: always empty.
std::string build_simple_descr(const std::string& text);

//! The header of an array whose type is described as above, with the closing comma.
std::string create_complex_npy_header(const std::string& description,
                                      const std::vector<Size>& shape);
//! The header of an array of doubles.
std::string create_npy_header(const std::vector<Size>& shape);

//! Skips the header at the stream's position and returns where the values start; nothing if the
//! header has no end.
std::optional<std::uint64_t> _get_data_start_position(std::istream& in);

} // namespace QuantLib
