#include "utilities/replacementfile.hpp"

#include "utilities/paths.hpp"
#include "utilities/pavutil.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace QuantLib {
namespace {

//! Where the links lead, even if nothing is there yet. A loop is left for stat to refuse.
std::string resolved(std::filesystem::path path) {
    for (int links = 0; links < 40; ++links) {
        std::error_code noLink;
        const std::filesystem::path next = std::filesystem::read_symlink(path, noLink);
        if (noLink)
            break;
        path = path.parent_path() / next;
    }
    return path;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& target, const std::string& openFailure,
                                 const std::string& writeFailure)
: target_(resolved(target)) {
    struct stat status = {};
    const bool exists = stat(target_.c_str(), &status) == 0;
    const bool usable = exists ? S_ISREG(status.st_mode) && access(target_.c_str(), W_OK) == 0
                               : errno == ENOENT && !target_.empty();
    if (!usable || sg_io::hasNul(target))
        throw std::runtime_error(openFailure);

    const std::string part = target_ + ".part-" + pavUtil::random_string();
    const unsigned permissions = exists ? status.st_mode & 07777 : 0666;
    file_.emplace(part, permissions, openFailure);
    part_.path = part;
    // The umask has narrowed them, which is right only for a new file.
    if (exists)
        file_->setPermissions(permissions);
    file_->setFailure(writeFailure);
}

void ReplacementFile::commit() {
    file_->close();
    file_->require(std::rename(part_.path.c_str(), target_.c_str()) == 0);
    part_.path.clear();
}

ReplacementFile::Leftover::~Leftover() {
    if (!path.empty())
        unlink(path.c_str());
}

} // namespace QuantLib
