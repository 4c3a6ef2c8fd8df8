// The records of a ZIP archive whose members are stored without compression. The 64-bit
// extension appears only where a size or an offset does not fit in 32 bits.
#pragma once

#include <boost/algorithm/string/replace.hpp>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace QuantLib::zip {

//! What the archive says of one member.
struct Entry {
    std::string name;
    std::uint64_t offset = 0; //!< of its local header
    std::uint64_t size = 0;   //!< of the bytes that follow that header
    std::uint32_t crc = 0;
    bool stored = true;
};

//! What the end record says of the central directory.
struct Footer {
    std::uint64_t count = 0; //!< of its entries
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
};

//! Where the CRC stands in a local header and in a directory entry.
constexpr std::size_t localCrcField = 14, centralCrcField = 16;

std::string localHeader(const Entry& entry);
std::string directoryEntry(const Entry& entry);
//! All that follows the central directory.
std::string endRecord(const Footer& footer);

//! Reads the local header at the stream's position and stops at the member's first byte; nothing
//! if the members are over.
std::optional<Entry> readLocalHeader(std::istream& in);

//! Reads the end record; nothing unless the file ends in one that follows the directory it names.
std::optional<Footer> parse_zip_footer(std::istream& in);

//! Fails unless the stream has that many bytes.
void readBytes(std::istream& in, void* bytes, std::size_t count);
std::string readBytes(std::istream& in, std::size_t count);

//! The message for an archive that cannot be opened, to read or to write. It names the whole
//! file name: a NUL, which would end the message there, is written as a backslash and a 0.
inline std::string openFailure(std::string filename) {
    boost::replace_all(filename, std::string(1, '\0'), "\\0");
    return "npz_load: Unable to open file " + filename;
}

} // namespace QuantLib::zip
