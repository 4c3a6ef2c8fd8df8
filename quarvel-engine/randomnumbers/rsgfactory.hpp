#pragma once

#include "randomnumbers/irsgwrapper.hpp"

#include <ql/shared_ptr.hpp>

namespace scenariogenerator {

//! Builds every random sequence generator that a generation can use.
class RsgFactory {
  public:
    using Generator = QuantLib::ext::shared_ptr<QuantLib::IRsgWrapper>;

    //! A generator that starts, and restarts, after the first `skip` draws of its sequence.
    /*! The sub-type names the uniform generator of the pseudo-random family, or the direction
        integers of Sobol. */
    static Generator rsg(long sampleNum, long dimension, long seed, long skip,
                         bool isMomentMatching, QuantLib::RandomType randomType,
                         const std::string& subType,
                         QuantLib::RandomTransformType randomTransformType);
    static Generator rsg(long sampleNum, long dimension, long seed, long skip,
                         bool isMomentMatching, const std::string& randomType,
                         const std::string& subType, const std::string& randomTransformType);

    static Generator latinhs_rsg(const Generator& baseRsg, long dimension,
                                 const std::string& randomTransformType);

    static Generator external_rsg(long sampleNum, long dimension,
                                  const std::vector<std::vector<QuantLib::Real>>& arr2d);
};

} // namespace scenariogenerator
