#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace QuantLib {

//! A new binary file, buffered, whose every operation is checked.
/*! Whatever fails throws std::runtime_error with the text given as `failure`. */
class File {
  public:
    //! Fails if the path exists.
    File(const std::string& path, unsigned permissions, std::string failure);
    //! There is no assignment, which would free the buffer under the stream.
    File(File&&) = default;

    //! A private file that is unlinked at once, so that not even a killed process leaves it behind.
    static File temporary(const std::string& path, const std::string& failure);

    void write(const void* bytes, std::size_t count);
    //! Fails unless there are that many bytes.
    void read(void* bytes, std::size_t count);
    //! Also stands between writing and reading.
    void seek(std::uint64_t position);
    void setPermissions(unsigned permissions);
    //! The last operation. The destructor also closes the file, but reports nothing.
    void close();

    void setFailure(std::string failure) { failure_ = std::move(failure); }
    //! Fails in the file's way unless the condition holds.
    void require(bool condition) const;

  private:
    //! Fails once the file is closed.
    std::FILE* stream() const;

    std::string failure_;
    std::vector<char> buffer_; // declared first, since the stream uses it until it closes
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{nullptr, &std::fclose};
};

} // namespace QuantLib
