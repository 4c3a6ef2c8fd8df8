#pragma once

#include "math/interpolationkinds.hpp"

#include <ql/math/interpolation.hpp>
#include <ql/math/interpolations/interpolation2d.hpp>
#include <ql/math/matrix.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! Interpolations by kind or name. They refer to the elements of x and y, which must outlive them.
class Factory {
  public:
    static Interpolation interpolation1D(Interpolator1D::Type kind, const std::vector<Real>& x,
                                         const std::vector<Real>& y);
    static Interpolation interpolation1D(const std::string& name, const std::vector<Real>& x,
                                         const std::vector<Real>& y);
};

//! Fails with "<name> must be strictly increasing".
void requireIncreasing(const std::vector<Real>& values, const std::string& name);

//! An interpolation that owns its data. Outside their range it continues its end pieces.
class Interpolation1DWrapper {
  public:
    Interpolation1DWrapper(Interpolator1D::Type kind, std::vector<Real> x, std::vector<Real> y);
    Interpolation1DWrapper(const std::string& name, std::vector<Real> x, std::vector<Real> y);
    Interpolation1DWrapper(const Interpolation1DWrapper&) = delete;
    Interpolation1DWrapper& operator=(const Interpolation1DWrapper&) = delete;

    Real interpolate(Real v) const { return interpolation_(v, true); }
    std::vector<Real> interpolate(const std::vector<Real>& arr) const;

  private:
    void initialize(Interpolator1D::Type kind);

    std::vector<Real> x_, y_;
    Interpolation interpolation_;
};

//! The same in two dimensions: z[i][j] is the value at (x1[i], x2[j]).
class Interpolation2DWrapper {
  public:
    Interpolation2DWrapper(Interpolator2D::Type kind, std::vector<Real> x1, std::vector<Real> x2,
                           const Matrix& z);
    Interpolation2DWrapper(const std::string& name, std::vector<Real> x1, std::vector<Real> x2,
                           const Matrix& z);
    Interpolation2DWrapper(const Interpolation2DWrapper&) = delete;
    Interpolation2DWrapper& operator=(const Interpolation2DWrapper&) = delete;

    Real interpolate(Real v1, Real v2) const { return interpolation_(v1, v2, true); }
    //! Pair by pair, not on a grid.
    std::vector<Real> interpolate(const std::vector<Real>& arr1,
                                  const std::vector<Real>& arr2) const;

  private:
    void initialize(Interpolator2D::Type kind, const Matrix& z);

    std::vector<Real> x1_, x2_;
    Matrix transposed_; // the library reads one row for each value of the second axis
    Interpolation2D interpolation_;
};

} // namespace QuantLib
