#pragma once

#include "results/zip.hpp"
#include "utilities/replacementfile.hpp"

#include <string>
#include <vector>

namespace QuantLib {

//! Streams arrays into a NumPy .npz archive, which takes the place of its target at commit.
/*! Failures are std::runtime_error; an archive that is dropped uncommitted leaves no trace. */
class ArchiveWriter {
  public:
    explicit ArchiveWriter(const std::string& filename);

    //! Starts an array; exactly that many bytes of values must follow its header.
    void start(const std::string& name, const std::string& npyHeader, std::uint64_t valueBytes);
    void append(const void* bytes, std::size_t count);
    void end();

    //! A whole array at once.
    void save(const std::string& name, const std::string& npyHeader, const void* bytes,
              std::size_t count);

    void commit();

  private:
    void write(const std::string& bytes);

    ReplacementFile target_;
    std::vector<zip::Entry> entries_;
    std::uint64_t size_ = 0;    // of the members, the open one included in full
    std::uint64_t missing_ = 0; // the bytes that the open member still lacks
    bool inMember_ = false;
};

} // namespace QuantLib
