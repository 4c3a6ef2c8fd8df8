#include "randomnumbers/sobolrsg.hpp"

#include "randomnumbers/seedgenerator.hpp"
#include "utilities/sobolnames.hpp"

#include <ql/math/randomnumbers/primitivepolynomials.hpp>

namespace QuantLib {
namespace {

constexpr Size period = 4294967295;

//! The library makes this test too, but only after allocating for every dimension.
Size checkedDimension(Size dimension) {
    QL_REQUIRE(dimension <= PPMT_MAX_DIM,
               "dimensionality " << dimension
                                 << " exceeds the number of available primitive polynomials "
                                 << "modulo two (" << PPMT_MAX_DIM << ")");
    return dimension;
}

} // namespace

SobolRsg::DirectionIntegers SobolDirectionIntegersParser::parse(const std::string& name) {
    return sobolDirectionIntegers.parse(name, "unknown sobol directionInteger type : " + name);
}

SobolRsgExt::SobolRsgExt(Size dimension, unsigned long seed, Size skip,
                         SobolRsg::DirectionIntegers directionIntegers)
: rsg_(checkedDimension(dimension), effectiveSeed(seed), directionIntegers), position_(skip) {
    QL_REQUIRE(skip < period, "skip must not exceed " << period - 1 << " for sobol");
    rsg_.skipTo(skip);
}

const SobolRsg::sample_type& SobolRsgExt::nextSequence() const {
    QL_REQUIRE(position_ < period, "period exceeded");
    ++position_;
    return rsg_.nextSequence();
}

} // namespace QuantLib
