#include "results/archivewriter.hpp"

#include <zlib.h>

namespace QuantLib {

ArchiveWriter::ArchiveWriter(const std::string& filename)
: target_(filename, "npz_load: Unable to open file " + filename,
          "npz_save: failed to write " + filename) {}

void ArchiveWriter::start(const std::string& name, const std::string& npyHeader,
                          std::uint64_t valueBytes) {
    target_.file().require(!inMember_);
    inMember_ = true;
    missing_ = npyHeader.size() + valueBytes;
    entries_.push_back({name + ".npy", size_, missing_});

    const std::string header = zip::localHeader(entries_.back());
    size_ += header.size() + missing_;
    write(header);
    append(npyHeader.data(), npyHeader.size());
}

void ArchiveWriter::append(const void* bytes, std::size_t count) {
    // zlib would take the null pointer of an empty array as a request to start the CRC anew.
    if (count == 0)
        return;
    target_.file().require(count <= missing_);
    std::uint32_t& crc = entries_.back().crc;
    crc = std::uint32_t(crc32_z(crc, static_cast<const Bytef*>(bytes), count));
    target_.file().write(bytes, count);
    missing_ -= count;
}

void ArchiveWriter::end() {
    File& file = target_.file();
    file.require(inMember_ && missing_ == 0);
    // Only now is the CRC known, which stands ahead of the values.
    file.seek(entries_.back().offset);
    write(zip::localHeader(entries_.back()));
    file.seek(size_);
    inMember_ = false;
}

void ArchiveWriter::save(const std::string& name, const std::string& npyHeader, const void* bytes,
                         std::size_t count) {
    start(name, npyHeader, count);
    append(bytes, count);
    end();
}

void ArchiveWriter::commit() {
    target_.file().require(!inMember_);
    write(zip::directory(entries_, size_));
    target_.commit();
}

void ArchiveWriter::write(const std::string& bytes) {
    target_.file().write(bytes.data(), bytes.size());
}

} // namespace QuantLib
