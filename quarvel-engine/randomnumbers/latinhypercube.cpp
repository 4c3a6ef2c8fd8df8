#include "randomnumbers/latinhypercube.hpp"

#include "randomnumbers/inversenormal.hpp"

#include <ql/errors.hpp>

#include <numeric>
#include <random>

namespace QuantLib {
namespace {

void shuffle(std::vector<Real>& strata) {
    // One source for all generators, never re-seeded.
    static std::mt19937 source;
    for (Size p = 0; p + 1 < strata.size(); ++p) {
        std::uniform_int_distribution<Size> partner(p, strata.size() - 1);
        std::swap(strata[p], strata[partner(source)]);
    }
}

} // namespace

RsgLatinHsWrapper::RsgLatinHsWrapper(const ext::shared_ptr<IRsgWrapper>& base, long dimension,
                                     RandomTransformType transform)
: IRsgWrapper("LatinHS", dimension, base->seed(), base->skip(), base->sampleNum(),
              base->isMomentMatching(), transform),
  base_(base) {
    QL_REQUIRE(base->dimension() > 0 && dimension % base->dimension() == 0,
               "dimension is not valid with baseRsg's dimension - multiple by each other");
    uniforms_.resize(dimension);
    strata_.resize(dimension);
    std::iota(strata_.begin(), strata_.end(), 0.0);
}

Size RsgLatinHsWrapper::fillBlock(Size first) const {
    const std::vector<Real>& offsets = base_->draw();
    shuffle(strata_);
    for (Size i = 0; i < offsets.size(); ++i)
        uniforms_[first + i] = (strata_[i] + offsets[i]) / Real(dimension());
    return first + offsets.size();
}

const std::vector<Real>& RsgLatinHsWrapper::transformed() const {
    if (randomTransformType() != RandomTransformType::InvNormal)
        return uniforms_;
    inverseCumulativeNormal(uniforms_, normals_);
    return normals_;
}

const std::vector<Real>& RsgLatinHsWrapper_Type1::draw() const {
    fillBlock(0);
    return transformed();
}

const std::vector<Real>& RsgLatinHsWrapper_Type2::draw() const {
    for (Size first = 0; first < Size(dimension());)
        first = fillBlock(first);
    return transformed();
}

} // namespace QuantLib
