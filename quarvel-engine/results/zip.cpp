#include "results/zip.hpp"

#include <algorithm>
#include <istream>
#include <stdexcept>

namespace QuantLib::zip {
namespace {

// A 32-bit field that holds this has its value in the extension.
constexpr std::uint64_t seeExtension = 0xFFFFFFFF;
constexpr unsigned extensionTag = 1, plainVersion = 20, extendedVersion = 45;
constexpr std::size_t plainEndSize = 22, extendedEndSize = 76;

//! The little-endian bytes of a number, capped at what the width holds.
template <int Width>
std::string field(std::uint64_t value) {
    value = std::min(value, ~std::uint64_t(0) >> (64 - 8 * Width));
    std::string bytes;
    for (int i = 0; i < Width; ++i)
        bytes += char(value >> 8 * i);
    return bytes;
}

template <int Width>
std::uint64_t fieldAt(const std::string& bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (int i = 0; i < Width; ++i)
        value |= std::uint64_t(std::uint8_t(bytes[offset + i])) << 8 * i;
    return value;
}

std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

//! The extra field for those of the values that need it; empty if none does.
std::string extension(std::initializer_list<std::uint64_t> values) {
    std::string fields;
    for (std::uint64_t value : values)
        if (value >= seeExtension)
            fields += field<8>(value);
    return fields.empty() ? "" : field<2>(extensionTag) + field<2>(fields.size()) + fields;
}

std::string version(const std::string& extra) {
    return field<2>(extra.empty() ? plainVersion : extendedVersion);
}

//! What the local header and the directory entry share; flags, method, time and date are 0.
std::string sharedFields(const Entry& entry, const std::string& extra) {
    return version(extra) + zeros(8) + field<4>(entry.crc) + field<4>(entry.size) +
           field<4>(entry.size) + field<2>(entry.name.size()) + field<2>(extra.size());
}

//! The 64-bit end record and its locator, which stand before the plain one.
std::string extendedEnd(const Footer& footer) {
    const auto [count, size, offset] = footer;
    const std::string record = field<2>(extendedVersion) + field<2>(extendedVersion) + zeros(8) +
                               field<8>(count) + field<8>(count) + field<8>(size) +
                               field<8>(offset);
    return "PK\6\6" + field<8>(record.size()) + record + "PK\6\7" + zeros(4) +
           field<8>(offset + size) + field<4>(1);
}

std::string readTail(std::istream& in, std::size_t count) {
    std::string bytes = zeros(count);
    if (!in.seekg(-std::streamoff(count), std::ios::end).read(bytes.data(), std::streamsize(count)))
        throw std::runtime_error("parse_zip_footer: failed fread");
    return bytes;
}

//! The member's size from the extension, which is one of the tagged blocks of the extra field.
std::uint64_t extendedSize(const std::string& extra) {
    for (std::size_t at = 0; at + 12 <= extra.size(); at += 4 + fieldAt<2>(extra, at + 2))
        if (fieldAt<2>(extra, at) == extensionTag)
            return fieldAt<8>(extra, at + 4);
    return seeExtension;
}

} // namespace

std::string localHeader(const Entry& entry) {
    const std::string extra = extension({entry.size, entry.size});
    return "PK\3\4" + sharedFields(entry, extra) + entry.name + extra;
}

std::string directoryEntry(const Entry& entry) {
    const std::string extra = extension({entry.size, entry.size, entry.offset});
    return "PK\1\2" + version(extra) + sharedFields(entry, extra) + zeros(10) +
           field<4>(entry.offset) + entry.name + extra;
}

std::string endRecord(const Footer& footer) {
    const auto [count, size, offset] = footer;
    return (offset >= seeExtension ? extendedEnd(footer) : "") + "PK\5\6" + zeros(4) +
           field<2>(count) + field<2>(count) + field<4>(size) + field<4>(offset) + zeros(2);
}

std::optional<Entry> readLocalHeader(std::istream& in) {
    Entry entry;
    entry.offset = std::streamoff(in.tellg());
    const std::string header = readBytes(in, 30);
    if (header.compare(2, 2, "\3\4") != 0)
        return std::nullopt;

    entry.stored = fieldAt<2>(header, 8) == 0;
    entry.crc = std::uint32_t(fieldAt<4>(header, localCrcField));
    entry.size = fieldAt<4>(header, entry.stored ? 22 : 18);
    entry.name = readBytes(in, fieldAt<2>(header, 26));
    const std::string extra = readBytes(in, fieldAt<2>(header, 28));
    if (entry.size == seeExtension)
        entry.size = extendedSize(extra);
    return entry;
}

std::optional<Footer> parse_zip_footer(std::istream& in) {
    std::string end = readTail(in, plainEndSize);
    Footer footer{fieldAt<2>(end, 10), fieldAt<4>(end, 12), fieldAt<4>(end, 16)};
    if (footer.offset == seeExtension) {
        end = readTail(in, extendedEndSize + plainEndSize);
        footer.offset = fieldAt<8>(end, 48);
    }
    const std::uint64_t directoryEnd = std::streamoff(in.tellg()) - end.size();
    const bool follows = footer.size <= directoryEnd && footer.offset == directoryEnd - footer.size;
    return follows && end == endRecord(footer) ? std::optional(footer) : std::nullopt;
}

void readBytes(std::istream& in, void* bytes, std::size_t count) {
    if (!in.read(static_cast<char*>(bytes), std::streamsize(count)))
        throw std::runtime_error("npz_load: failed fread");
}

std::string readBytes(std::istream& in, std::size_t count) {
    std::string bytes = zeros(count);
    readBytes(in, bytes.data(), count);
    return bytes;
}

} // namespace QuantLib::zip
