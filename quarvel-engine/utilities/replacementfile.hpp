#pragma once

#include "utilities/file.hpp"

#include <optional>
#include <string>

namespace QuantLib {

//! A file written beside its target and renamed into place only when complete, so that a failed
//! run leaves the previous file intact.
/*! A symbolic link is followed, and an existing target's permissions are kept. */
class ReplacementFile {
  public:
    //! Fails with the first text if the target is there but is no writable regular file, or if
    //! nothing can be created beside it. Later failures have the second text.
    ReplacementFile(const std::string& target, const std::string& openFailure,
                    const std::string& writeFailure);

    File& file() { return *file_; }
    void commit();

  private:
    //! Removes the file of that path, if it still has one.
    struct Leftover {
        Leftover() = default;
        Leftover(const Leftover&) = delete;
        Leftover& operator=(const Leftover&) = delete;
        ~Leftover();
        std::string path;
    };

    std::string target_;
    Leftover part_;
    std::optional<File> file_;
};

} // namespace QuantLib
