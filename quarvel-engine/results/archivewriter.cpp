#include "results/archivewriter.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace QuantLib {

ArchiveWriter::ArchiveWriter(const std::string& filename, Mode mode)
: target_(filename, zip::openFailure(filename), "npz_save: failed to write " + filename) {
    if (mode == Mode::Append)
        takeMembersOf(filename);
    last_.endRecord = zip::endRecord(footer_);
}

const npy_info& ArchiveWriter::start(const std::string& name, const std::string& npyHeader,
                                     std::uint64_t valueBytes) {
    target_.file().require(last_.file == nullptr);
    const zip::Entry entry{name + ".npy", footer_.offset, npyHeader.size() + valueBytes};
    last_.file = &target_.file();
    last_.crc = 0;
    last_.localCrcPosition = entry.offset + zip::localCrcField;
    last_.centralCrcOffset = footer_.size + zip::centralCrcField;
    last_.localHeader = zip::localHeader(entry);
    last_.centralDirectory += zip::directoryEntry(entry);
    footer_ = {footer_.count + 1, last_.centralDirectory.size(),
               entry.offset + last_.localHeader.size() + entry.size};
    last_.endRecord = zip::endRecord(footer_);
    missing_ = entry.size;

    write(last_.localHeader);
    append(npyHeader.data(), npyHeader.size());
    return last_;
}

void ArchiveWriter::append(const void* bytes, std::size_t count) {
    // zlib would take the null pointer of an empty array as a request to start the CRC anew.
    if (count == 0)
        return;
    target_.file().require(count <= missing_);
    last_.crc = std::uint32_t(crc32_z(last_.crc, static_cast<const Bytef*>(bytes), count));
    last_.file->write(bytes, count);
    missing_ -= count;
}

void ArchiveWriter::end() {
    target_.file().require(last_.file != nullptr && missing_ == 0);
    // Only now is the CRC known, which stands ahead of the values.
    std::memcpy(&last_.centralDirectory[last_.centralCrcOffset], &last_.crc, sizeof last_.crc);
    last_.file->seek(last_.localCrcPosition);
    last_.file->write(&last_.crc, sizeof last_.crc);
    last_.file->seek(footer_.offset);
    last_.file = nullptr;
}

void ArchiveWriter::save(const std::string& name, const std::string& npyHeader, const void* bytes,
                         std::size_t count) {
    start(name, npyHeader, count);
    append(bytes, count);
    end();
}

void ArchiveWriter::commit() {
    target_.file().require(last_.file == nullptr);
    write(last_.centralDirectory + last_.endRecord);
    target_.commit();
}

void ArchiveWriter::takeMembersOf(const std::string& filename) {
    std::ifstream in(filename, std::ios::binary);
    if (!in.is_open())
        throw std::runtime_error(zip::openFailure(filename));
    const std::optional<zip::Footer> footer = zip::parse_zip_footer(in);
    if (!footer)
        throw std::runtime_error("npz_save: header read error while adding to existing zip");
    footer_ = *footer;

    constexpr std::uint64_t blockSize = 256 * 1024UL;
    in.seekg(0);
    for (std::uint64_t copied = 0; copied < footer_.offset; copied += blockSize)
        write(zip::readBytes(in, std::min(blockSize, footer_.offset - copied)));
    last_.centralDirectory = zip::readBytes(in, footer_.size);
}

void ArchiveWriter::write(const std::string& bytes) {
    target_.file().write(bytes.data(), bytes.size());
}

} // namespace QuantLib
