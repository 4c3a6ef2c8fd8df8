// The one table from an interpolation kind to the library's interpolator. Heavy: include it from
// source files only.
#pragma once

#include "math/interpolationkinds.hpp"

#include <ql/math/interpolations/backwardflatinterpolation.hpp>
#include <ql/math/interpolations/cubicinterpolation.hpp>
#include <ql/math/interpolations/forwardflatinterpolation.hpp>
#include <ql/math/interpolations/linearinterpolation.hpp>
#include <ql/math/interpolations/loginterpolation.hpp>

namespace QuantLib {

//! What `use` returns for the kind's interpolator. The cubic ones have natural ends.
template <class Use>
auto withInterpolator(Interpolator1D::Type kind, Use&& use) {
    constexpr bool monotonic = true;
    switch (kind) {
    case Interpolator1D::BackwardFlat:
        return use(BackwardFlat());
    case Interpolator1D::ForwardFlat:
        return use(ForwardFlat());
    case Interpolator1D::Linear:
        return use(Linear());
    case Interpolator1D::LogLinear:
        return use(LogLinear());
    case Interpolator1D::CubicNaturalSpline:
        return use(Cubic(CubicInterpolation::Spline, !monotonic));
    case Interpolator1D::LogcubicNaturalSpline:
        return use(LogCubic(CubicInterpolation::Spline, !monotonic));
    case Interpolator1D::MonotonicCubicNaturalSpline:
        return use(Cubic(CubicInterpolation::Spline, monotonic));
    case Interpolator1D::MonotonicLogCubicNaturalSpline:
        return use(LogCubic(CubicInterpolation::Spline, monotonic));
    case Interpolator1D::KrugerCubic:
        return use(Cubic(CubicInterpolation::Kruger, !monotonic));
    case Interpolator1D::KrugerlogCubic:
        return use(LogCubic(CubicInterpolation::Kruger, monotonic));
    case Interpolator1D::FritschButlandCubic:
        return use(Cubic(CubicInterpolation::FritschButland, !monotonic));
    case Interpolator1D::FritschButlandlogCubic:
        return use(LogCubic(CubicInterpolation::FritschButland, monotonic));
    case Interpolator1D::Parabolic:
        return use(Cubic(CubicInterpolation::Parabolic, !monotonic));
    case Interpolator1D::LogParabolic:
        return use(LogCubic(CubicInterpolation::Parabolic, !monotonic));
    case Interpolator1D::MonotonicParabolic:
        return use(Cubic(CubicInterpolation::Parabolic, monotonic));
    case Interpolator1D::MonotonicLogParabolic:
        return use(LogCubic(CubicInterpolation::Parabolic, monotonic));
    }
    QL_FAIL("unknown Interpolator1D (" << Integer(kind) << ")");
}

} // namespace QuantLib
