#pragma once

#include "utilities/text.hpp"

#include <ql/errors.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuantLib {

//! The names by which callers choose a value, in any letter case.
/*! A value may have several names; it prints as the first. */
template <class T>
class NameTable {
  public:
    using Entry = std::pair<std::string, T>;

    NameTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    std::optional<T> find(const std::string& text) const {
        const std::string sought = upperCased(text);
        for (const auto& [name, value] : entries_)
            if (upperCased(name) == sought)
                return value;
        return std::nullopt;
    }

    //! Fails with the complaint and, on a second line, the names to choose from.
    T parse(const std::string& text, const std::string& complaint,
            const std::string& available) const {
        const std::optional<T> value = find(text);
        QL_REQUIRE(value, complaint << "\navailable - " << available);
        return *value;
    }

    //! As above, offering every name of the table.
    T parse(const std::string& text, const std::string& complaint) const {
        return parse(text, complaint, names());
    }

    //! Every name in lower case, separated by commas.
    std::string names() const {
        std::string list;
        for (const Entry& entry : entries_)
            list += (list.empty() ? "" : ", ") + lowerCased(entry.first);
        return list;
    }

    std::optional<std::string> nameOf(const T& sought) const {
        for (const auto& [name, value] : entries_)
            if (value == sought)
                return name;
        return std::nullopt;
    }

    //! As above, failing with "unknown <kind> (<number>)" for an enumerator without a name.
    std::string nameOf(const T& sought, const std::string& kind) const {
        const std::optional<std::string> name = nameOf(sought);
        QL_REQUIRE(name, "unknown " << kind << " (" << static_cast<int>(sought) << ")");
        return *name;
    }

  private:
    std::vector<Entry> entries_;
};

} // namespace QuantLib
