#pragma once

#include "results/zip.hpp"
#include "utilities/replacementfile.hpp"

#include <string>

namespace QuantLib {

//! A member between its start and its end. Its size is known ahead, so only its CRC is still open.
struct npy_info {
    std::string localHeader;
    std::string centralDirectory; //!< the earlier entries, then this member's
    std::string endRecord;
    File* file = nullptr; //!< null once the member has ended
    std::uint32_t crc = 0;
    std::uint64_t localCrcPosition = 0; //!< in the file
    std::size_t centralCrcOffset = 0;   //!< in the directory
};

//! Streams arrays into a NumPy .npz archive, which takes the place of its target at commit.
/*! Failures are std::runtime_error; an archive that is dropped uncommitted leaves no trace. */
class ArchiveWriter {
  public:
    //! To append, the target must be an archive; its members are copied, since it stays untouched.
    enum class Mode { Create, Append };

    ArchiveWriter(const std::string& filename, Mode mode);

    //! Starts an array; exactly that many bytes of values must follow its header.
    const npy_info& start(const std::string& name, const std::string& npyHeader,
                          std::uint64_t valueBytes);
    void append(const void* bytes, std::size_t count);
    void end();

    //! A whole array at once.
    void save(const std::string& name, const std::string& npyHeader, const void* bytes,
              std::size_t count);

    void commit();

  private:
    void takeMembersOf(const std::string& filename);
    void write(const std::string& bytes);

    ReplacementFile target_;
    npy_info last_;             // its directory and end record are the archive's
    zip::Footer footer_;        // counts the open member in full
    std::uint64_t missing_ = 0; // the bytes that the open member still lacks
};

} // namespace QuantLib
