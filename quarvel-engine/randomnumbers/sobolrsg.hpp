#pragma once

#include <ql/math/randomnumbers/sobolrsg.hpp>

#include <string>

namespace QuantLib {

//! The sets of direction integers by their names.
class SobolDirectionIntegersParser {
  public:
    static SobolRsg::DirectionIntegers parse(const std::string& name);
};

//! The Sobol sequence after its first `skip` points.
/*! The seed chooses the direction integers of the dimensions that the set does not tabulate. */
SobolRsg skippedSobolRsg(Size dimension, unsigned long seed, Size skip,
                         SobolRsg::DirectionIntegers directionIntegers);

} // namespace QuantLib
