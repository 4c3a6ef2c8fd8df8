#pragma once

#include "utilities/pavutil.hpp"

#include <filesystem>
#include <set>
#include <string>

//! A new directory that goes away with all that is in it.
class ScratchDirectory {
  public:
    ScratchDirectory() { std::filesystem::create_directory(path_); }
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }

    std::string operator/(const std::string& name) const { return path_ / name; }

    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            found.insert(entry.path().filename());
        return found;
    }

  private:
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / QuantLib::pavUtil::random_string();
};
