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
class SobolRsgExt {
  public:
    using sample_type = SobolRsg::sample_type;

    SobolRsgExt(Size dimension, unsigned long seed, Size skip,
                SobolRsg::DirectionIntegers directionIntegers);

    Size dimension() const { return rsg_.dimension(); }
    //! Fails after the last of the 2^32 - 1 points; the library would read past its tables.
    const sample_type& nextSequence() const;

  private:
    SobolRsg rsg_;
    mutable Size position_;
};

} // namespace QuantLib
