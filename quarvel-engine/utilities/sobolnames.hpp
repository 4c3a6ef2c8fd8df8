#pragma once

#include "utilities/nametable.hpp"

#include <ql/math/randomnumbers/sobolrsg.hpp>

namespace QuantLib {

inline const NameTable<SobolRsg::DirectionIntegers> sobolDirectionIntegers{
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

} // namespace QuantLib
