// Interpolation objects, and the extrapolations of yield curves.

%{
#include "math/namedinterpolations.hpp"
#include "termstructures/extrapolation.hpp"

using QuantLib::Extrapolation;
using QuantLib::Interpolation1DWrapper;
using QuantLib::Interpolation2DWrapper;
%}

%rename(Interpolation1D) Interpolation1DWrapper;
class Interpolation1DWrapper {
  public:
    Interpolation1DWrapper(Interpolator1D::Type interpolator1DType, const std::vector<Real>& x,
                           const std::vector<Real>& y);
    Real interpolate(Real v) const;
    std::vector<Real> interpolate(const std::vector<Real>& arr) const;
};

%apply const Matrix& EXPECTED { const Matrix& z };
%rename(Interpolation2D) Interpolation2DWrapper;
class Interpolation2DWrapper {
  public:
    Interpolation2DWrapper(Interpolator2D::Type interpolator2DType, const std::vector<Real>& x1,
                           const std::vector<Real>& x2, const Matrix& z);
    Real interpolate(Real v1, Real v2) const;
    std::vector<Real> interpolate(const std::vector<Real>& arr1,
                                  const std::vector<Real>& arr2) const;
};
%clear const Matrix& z;

%holder(Extrapolation)
class Extrapolation {
  public:
    Extrapolator1D::Type type() const;
};

%holder_subclass(SmithWilsonExtrapolation, SmithWilsonExtrapolationPtr,
                 boost::shared_ptr<Extrapolation>) {
  public:
    %extend {
        SmithWilsonExtrapolationPtr(QuantLib::Real alpha, QuantLib::Real ufr) {
            return new SmithWilsonExtrapolationPtr(
                new QuantLib::SmithWilsonExtrapolation(alpha, ufr));
        }
    }
};

%holder_subclass(FlatExtrapolation, FlatExtrapolationPtr, boost::shared_ptr<Extrapolation>) {
  public:
    %extend {
        FlatExtrapolationPtr(std::string rateType) {
            return new FlatExtrapolationPtr(QuantLib::FlatExtrapolation::of(rateType));
        }
    }
};
