#pragma once

#include "randomnumbers/randomtraitparser.hpp"

#include <ql/types.hpp>

#include <string>
#include <utility>
#include <vector>

namespace QuantLib {

//! A source of random vectors of one dimension, with the settings of the generation it is for.
class IRsgWrapper {
  public:
    virtual ~IRsgWrapper() = default;

    //! Makes the next draw the first one again.
    virtual void reset() = 0;
    //! The next vector, in a buffer of the generator's that the next draw or reset overwrites.
    virtual const std::vector<Real>& draw() const = 0;
    //! The next vector, as a copy.
    std::vector<Real> nextSequence() const { return draw(); }

    std::string type() const { return name_; }
    long dimension() const { return dimension_; }
    long seed() const { return seed_; }
    long skip() const { return skip_; }
    //! The number of scenarios of one generation.
    long sampleNum() const { return sampleNum_; }
    //! Whether the first sampleNum() draws have a mean of zero at every position.
    bool isMomentMatching() const { return isMomentMatching_; }
    RandomTransformType randomTransformType() const { return randomTransformType_; }

  protected:
    IRsgWrapper(std::string name, long dimension, long seed, long skip, long sampleNum,
                bool isMomentMatching, RandomTransformType randomTransformType)
    : name_(std::move(name)), dimension_(dimension), seed_(seed), skip_(skip),
      sampleNum_(sampleNum), isMomentMatching_(isMomentMatching),
      randomTransformType_(randomTransformType) {}

  private:
    std::string name_;
    long dimension_, seed_, skip_, sampleNum_;
    bool isMomentMatching_;
    RandomTransformType randomTransformType_;
};

} // namespace QuantLib
