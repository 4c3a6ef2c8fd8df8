#include "results/npy.hpp"

#include <sstream>
#include <stdexcept>

namespace QuantLib {
namespace {

constexpr Size preambleSize = 10; // the magic, the version and the length of the text
constexpr Size alignment = 16;
constexpr Size longestText = 16383;

std::string shapeText(const std::vector<Size>& shape) {
    std::string text;
    for (Size extent : shape)
        text += (text.empty() ? "" : ", ") + std::to_string(extent);
    return shape.size() == 1 ? text + ',' : text;
}

} // namespace

std::string build_complex_descr(const std::vector<col_type>& columns) {
    std::ostringstream items;
    for (const auto& [name, type, size] : columns)
        items << (items.tellp() > 0 ? ",('" : "('") << name << "', '" << BigEndianTest() << type
              << size << "')";
    return '[' + items.str() + "],";
}

std::string build_simple_descr(const std::string&) {
    return "";
}

std::string create_complex_npy_header(const std::string& description,
                                      const std::vector<Size>& shape) {
    std::string text = "{'descr': " + description + " 'fortran_order': False, 'shape': (" +
                       shapeText(shape) + "), }";
    text.append(alignment - (preambleSize + text.size()) % alignment, ' ');
    text.back() = '\n';
    return "\x93NUMPY" + std::string{1, 0, char(text.size()), char(text.size() >> 8)} + text;
}

std::string create_npy_header(const std::vector<Size>& shape) {
    return create_complex_npy_header('\'' + BigEndianTestStr() + "f8',", shape);
}

std::optional<std::uint64_t> _get_data_start_position(std::istream& in) {
    char start[preambleSize + 1];
    if (!in.read(start, sizeof start))
        throw std::runtime_error("parse_npy_header: failed fread");
    char c = 0;
    for (Size i = 0; i < longestText && in.get(c); ++i)
        if (c == '\n')
            return std::streamoff(in.tellg());
    return std::nullopt;
}

} // namespace QuantLib
