#include "randomnumbers/sobolrsg.hpp"

#include "randomnumbers/seedgenerator.hpp"
#include "utilities/sobolnames.hpp"

#include <ql/math/randomnumbers/primitivepolynomials.hpp>

namespace QuantLib {

SobolRsg::DirectionIntegers SobolDirectionIntegersParser::parse(const std::string& name) {
    return sobolDirectionIntegers.parse(name, "unknown sobol directionInteger type : " + name);
}

SobolRsg skippedSobolRsg(Size dimension, unsigned long seed, Size skip,
                         SobolRsg::DirectionIntegers directionIntegers) {
    // The library makes this test too, but only after allocating for every dimension.
    QL_REQUIRE(dimension <= PPMT_MAX_DIM,
               "dimensionality " << dimension
                                 << " exceeds the number of available primitive polynomials "
                                 << "modulo two (" << PPMT_MAX_DIM << ")");
    // The sequence has 2^32 - 1 points, and a larger skip would wrap round.
    QL_REQUIRE(skip <= 4294967294UL, "skip must not exceed 4294967294 for sobol");

    SobolRsg rsg(dimension, effectiveSeed(seed), directionIntegers);
    rsg.skipTo(skip);
    return rsg;
}

} // namespace QuantLib
