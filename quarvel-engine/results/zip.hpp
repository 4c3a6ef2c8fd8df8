// The records of a ZIP archive whose members are stored without compression. The 64-bit
// extension appears only where a size or an offset does not fit in 32 bits.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace QuantLib::zip {

//! What the archive says of one member.
struct Entry {
    std::string name;
    std::uint64_t offset = 0; //!< of its local header
    std::uint64_t size = 0;   //!< of the bytes that follow that header
    std::uint32_t crc = 0;
    bool stored = true;
};

//! Its length does not depend on the CRC, so it can be written again once that is known.
std::string localHeader(const Entry& entry);

//! The central directory and the end records, for the given place in the file.
std::string directory(const std::vector<Entry>& entries, std::uint64_t offset);

//! Reads the local header at the stream's position and stops at the member's first byte; nothing
//! if the members are over.
std::optional<Entry> readLocalHeader(std::istream& in);

//! Fails unless the stream has that many bytes.
void readBytes(std::istream& in, void* bytes, std::size_t count);

} // namespace QuantLib::zip
