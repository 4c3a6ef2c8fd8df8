#include "utilities/convert.hpp"

#include "utilities/nametable.hpp"
#include "utilities/sobolnames.hpp"

#include <boost/algorithm/string/join.hpp>

using QuantLib::NameTable;
using QuantLib::SobolRsg;

namespace Convert {

std::string boolenToString(bool value) {
    return value ? "true" : "false";
}

bool stringToBoolean(const std::string& text) {
    static const NameTable<bool> names{{"true", true}, {"t", true}};
    return names.find(text).value_or(false);
}

bool usingToBoolean(const std::string& text) {
    static const NameTable<bool> names{
        {"nouse", false}, {"nousing", false}, {"false", false}, {"f", false}};
    return names.find(text).value_or(true);
}

SobolRsg::DirectionIntegers stringToSobolDI(const std::string& text) {
    return QuantLib::sobolDirectionIntegers.find(text).value_or(SobolRsg::Jaeckel);
}

std::string string_join(const std::vector<std::string>& texts, const std::string& separator) {
    return boost::join(texts, separator);
}

} // namespace Convert
