#include "utilities/text.hpp"

#include "utilities/nametable.hpp"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/lexical_cast.hpp>

namespace QuantLib {

std::string upperCased(std::string text) {
    boost::to_upper(text);
    return text;
}

std::string lowerCased(std::string text) {
    boost::to_lower(text);
    return text;
}

namespace io {

Integer to_whole_integer(const std::string& text) {
    return boost::lexical_cast<Integer>(text);
}

Real to_double(const std::string& text) {
    return boost::lexical_cast<Real>(text);
}

bool to_boolean(const std::string& text) {
    static const NameTable<bool> names{{"true", true}, {"t", true}, {"false", false}, {"f", false}};
    return names.parse(text, "unknown boolean name");
}

std::string array_print(const Array& values) {
    std::string text;
    for (Real value : values)
        text += std::to_string(value) + '|';
    return text;
}

} // namespace io
} // namespace QuantLib
