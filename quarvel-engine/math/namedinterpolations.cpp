#include "math/namedinterpolations.hpp"

#include "math/interpolators.hpp"

#include <ql/math/interpolations/backwardflatlinearinterpolation.hpp>
#include <ql/math/interpolations/bicubicsplineinterpolation.hpp>
#include <ql/math/interpolations/bilinearinterpolation.hpp>

namespace QuantLib {
namespace {

Interpolation2D interpolation2D(Interpolator2D::Type kind, const std::vector<Real>& x,
                                const std::vector<Real>& y, const Matrix& z) {
    const auto use = [&](const auto& interpolator) {
        return interpolator.interpolate(x.begin(), x.end(), y.begin(), y.end(), z);
    };
    switch (kind) {
    case Interpolator2D::BackwardflatLinear:
        return use(BackwardflatLinear());
    case Interpolator2D::Bilinear:
        return use(Bilinear());
    case Interpolator2D::Bicubic:
        return use(Bicubic());
    }
    QL_FAIL("unknown Interpolator2D (" << Integer(kind) << ")");
}

} // namespace

Interpolation Factory::interpolation1D(Interpolator1D::Type kind, const std::vector<Real>& x,
                                       const std::vector<Real>& y) {
    QL_REQUIRE(!x.empty(), "empty x vector");
    QL_REQUIRE(x.size() == y.size(),
               "unmatched size between x (" << x.size() << ") and y(" << y.size() << ")");
    requireIncreasing(x, "x");
    return withInterpolator(kind, [&](const auto& interpolator) {
        return interpolator.interpolate(x.begin(), x.end(), y.begin());
    });
}

Interpolation Factory::interpolation1D(const std::string& name, const std::vector<Real>& x,
                                       const std::vector<Real>& y) {
    return interpolation1D(Interpolator1D::parse(name), x, y);
}

void requireIncreasing(const std::vector<Real>& values, const std::string& name) {
    for (Size i = 1; i < values.size(); ++i)
        QL_REQUIRE(values[i] > values[i - 1], name << " must be strictly increasing");
}

Interpolation1DWrapper::Interpolation1DWrapper(Interpolator1D::Type kind, std::vector<Real> x,
                                               std::vector<Real> y)
: x_(std::move(x)), y_(std::move(y)) {
    initialize(kind);
}

void Interpolation1DWrapper::initialize(Interpolator1D::Type kind) {
    interpolation_ = Factory::interpolation1D(kind, x_, y_);
}

Interpolation1DWrapper::Interpolation1DWrapper(const std::string& name, std::vector<Real> x,
                                               std::vector<Real> y)
: Interpolation1DWrapper(Interpolator1D::parse(name), std::move(x), std::move(y)) {}

std::vector<Real> Interpolation1DWrapper::interpolate(const std::vector<Real>& arr) const {
    std::vector<Real> values(arr.size());
    for (Size i = 0; i < arr.size(); ++i)
        values[i] = interpolate(arr[i]);
    return values;
}

Interpolation2DWrapper::Interpolation2DWrapper(Interpolator2D::Type kind, std::vector<Real> x1,
                                               std::vector<Real> x2, const Matrix& z)
: x1_(std::move(x1)), x2_(std::move(x2)) {
    initialize(kind, z);
}

void Interpolation2DWrapper::initialize(Interpolator2D::Type kind, const Matrix& z) {
    QL_REQUIRE(!x1_.empty(), "empty x1 vector");
    QL_REQUIRE(!x2_.empty(), "empty x2 vector");
    QL_REQUIRE(x1_.size() == z.rows(), "unmatched size between x1 ("
                                           << x1_.size() << ") and row of z matrix(" << z.rows()
                                           << ")");
    QL_REQUIRE(x2_.size() == z.columns(), "unmatched size between x2 (" << x2_.size()
                                                                        << ") and row of z matrix("
                                                                        << z.columns() << ")");
    requireIncreasing(x1_, "x1");
    requireIncreasing(x2_, "x2");
    transposed_ = transpose(z);
    interpolation_ = interpolation2D(kind, x1_, x2_, transposed_);
}

Interpolation2DWrapper::Interpolation2DWrapper(const std::string& name, std::vector<Real> x1,
                                               std::vector<Real> x2, const Matrix& z)
: Interpolation2DWrapper(Interpolator2D::parse(name), std::move(x1), std::move(x2), z) {}

std::vector<Real> Interpolation2DWrapper::interpolate(const std::vector<Real>& arr1,
                                                      const std::vector<Real>& arr2) const {
    QL_REQUIRE(arr1.size() == arr2.size(), "unmatched size between arr1 ("
                                               << arr1.size() << ") and arr2 (" << arr2.size()
                                               << ")");
    std::vector<Real> values(arr1.size());
    for (Size i = 0; i < arr1.size(); ++i)
        values[i] = interpolate(arr1[i], arr2[i]);
    return values;
}

} // namespace QuantLib
