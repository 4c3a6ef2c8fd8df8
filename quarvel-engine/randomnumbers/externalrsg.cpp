#include "randomnumbers/externalrsg.hpp"

#include <ql/errors.hpp>

namespace QuantLib {
namespace {

//! Names no transform; result files record it as "unknown".
constexpr auto unknownTransform = static_cast<RandomTransformType>(6);

} // namespace

ExternalRsgWrapper_2d::ExternalRsgWrapper_2d(long sampleNum, long dimension,
                                             std::vector<std::vector<Real>> arr2d)
: IRsgWrapper("External", dimension, 0, 0, sampleNum, false, unknownTransform),
  rows_(std::move(arr2d)) {
    QL_REQUIRE(rows_.size() == Size(sampleNum),
               "array size(" << rows_.size() << ") must be same to sampleNum(" << sampleNum << ")");
    for (Size i = 0; i < rows_.size(); ++i)
        QL_REQUIRE(rows_[i].size() == Size(dimension),
                   "array[" << i << "] size must be same to dimension(" << dimension << ")");
}

const std::vector<Real>& ExternalRsgWrapper_2d::draw() const {
    QL_REQUIRE(position_ < rows_.size(), "not enough external array size - " << rows_.size());
    return rows_[position_++];
}

} // namespace QuantLib
