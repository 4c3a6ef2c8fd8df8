#include "utilities/paths.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace sg_io {

constexpr const char* separators = "/\\";

int file_exist(const std::string& path) {
    return access(path.c_str(), F_OK);
}

bool dir_exist(const std::string& path) {
    struct stat status = {};
    return path.empty() || (stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFDIR) != 0);
}

std::string get_dir_from_filepath(const std::string& path) {
    const std::size_t last = path.find_last_of(separators);
    if (last == std::string::npos || last == 0)
        return "";
    return path.substr(0, last) + (path[last - 1] == ':' ? "/" : "");
}

std::string get_filename_from_filepath(const std::string& path) {
    const std::size_t last = path.find_last_of(separators);
    return last == std::string::npos ? path : path.substr(last + 1);
}

} // namespace sg_io
