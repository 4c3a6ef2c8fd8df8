#include "utilities/convert.hpp"

#include "utilities/nametable.hpp"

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
    static const NameTable<SobolRsg::DirectionIntegers> names{
        {"Unit", SobolRsg::Unit},
        {"Jaeckel", SobolRsg::Jaeckel},
        {"SobolLevitan", SobolRsg::SobolLevitan},
        {"SobolLevitanLemieux", SobolRsg::SobolLevitanLemieux},
        {"JoeKuoD5", SobolRsg::JoeKuoD5},
        {"JoeKuoD6", SobolRsg::JoeKuoD6},
        {"JoeKuoD7", SobolRsg::JoeKuoD7},
        {"Kuo", SobolRsg::Kuo},
        {"Kuo2", SobolRsg::Kuo2},
        {"Kuo3", SobolRsg::Kuo3},
    };
    return names.find(text).value_or(SobolRsg::Jaeckel);
}

std::string string_join(const std::vector<std::string>& texts, const std::string& separator) {
    return boost::join(texts, separator);
}

} // namespace Convert
