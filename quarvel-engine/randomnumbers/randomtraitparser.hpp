#pragma once

#include <string>

namespace QuantLib {

//! The family of a sequence generator. Crude is another value for Pseudo that no text yields.
enum class RandomType { Sobol, Pseudo, Halton, Faure, Crude };

//! What is made of the uniform numbers.
enum class RandomTransformType {
    Uniform,
    BoxMullerNormal,
    CentralLimitNormal,
    InvNormal,
    Possion, //!< Poisson, spelt as in callers' code and in stored result files
    StudentT
};

//! The uniform generator behind the pseudo-random family.
enum class CrudeRandomType { MersenneTwister, Knuth, Ranlux3, Ranlux4, Lecuyer };

//! Generator kinds to and from their names; a value without a name prints as "unknown".
class RandomTraitParser {
  public:
    static RandomType random_parse(const std::string& text);
    static RandomTransformType transform_parse(const std::string& text);
    static CrudeRandomType crude_parse(const std::string& text);

    static std::string random_to_string(RandomType type);
    static std::string transform_to_string(RandomTransformType type);
    static std::string crude_to_string(CrudeRandomType type);
};

} // namespace QuantLib
