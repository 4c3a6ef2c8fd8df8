// Paths, whose parts either kind of slash may separate.
#pragma once

#include <string>

namespace sg_io {

//! As the C library answers: 0 if the path exists, -1 if not.
int file_exist(const std::string& path);
//! The empty path is the current directory.
bool dir_exist(const std::string& path);

//! What stands before the last separator; a bare drive comes back as "C:/".
std::string get_dir_from_filepath(const std::string& path);
std::string get_filename_from_filepath(const std::string& path);

//! The system would read such a path only up to the NUL, and so reach another file.
inline bool hasNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

} // namespace sg_io
