#include "randomnumbers/randomtraitparser.hpp"

#include "utilities/nametable.hpp"

namespace QuantLib {
namespace {

const NameTable<RandomType> families{
    {"Sobol", RandomType::Sobol},   {"Pseudo", RandomType::Pseudo}, {"Crude", RandomType::Pseudo},
    {"Halton", RandomType::Halton}, {"Faure", RandomType::Faure},
};

const NameTable<RandomTransformType> transforms{
    {"Uniform", RandomTransformType::Uniform},
    {"BoxMullerNormal", RandomTransformType::BoxMullerNormal},
    {"CentralLimitNormal", RandomTransformType::CentralLimitNormal},
    {"InvNormal", RandomTransformType::InvNormal},
    {"Possion", RandomTransformType::Possion},
    {"StudentT", RandomTransformType::StudentT},
};

const NameTable<CrudeRandomType> uniformGenerators{
    {"MersenneTwister", CrudeRandomType::MersenneTwister},
    {"Knuth", CrudeRandomType::Knuth},
    {"Ranlux3", CrudeRandomType::Ranlux3},
    {"Ranlux4", CrudeRandomType::Ranlux4},
    {"Lecuyer", CrudeRandomType::Lecuyer},
};

} // namespace

RandomType RandomTraitParser::random_parse(const std::string& text) {
    return families.parse(text, "unknown randomtype : " + text, "pseudo, sobol, halton, faure");
}

RandomTransformType RandomTraitParser::transform_parse(const std::string& text) {
    return transforms.parse(text, "unknown random transform type : " + text);
}

CrudeRandomType RandomTraitParser::crude_parse(const std::string& text) {
    return uniformGenerators.parse(text, "unknown psuedo randomtype : " + text);
}

std::string RandomTraitParser::random_to_string(RandomType type) {
    const RandomType family = type == RandomType::Crude ? RandomType::Pseudo : type;
    return families.nameOf(family).value_or("unknown");
}

std::string RandomTraitParser::transform_to_string(RandomTransformType type) {
    return transforms.nameOf(type).value_or("unknown");
}

std::string RandomTraitParser::crude_to_string(CrudeRandomType type) {
    return uniformGenerators.nameOf(type).value_or("unknown");
}

} // namespace QuantLib
