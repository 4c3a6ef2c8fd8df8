// The interpolations and extrapolations that callers choose by name. Several enumerators shadow
// classes of the library, so always qualify them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace QuantLib {

struct Interpolator1D {
    enum Type : int {
        BackwardFlat = 1,
        ForwardFlat,
        Linear,
        LogLinear,
        CubicNaturalSpline,
        LogcubicNaturalSpline,
        MonotonicCubicNaturalSpline,
        MonotonicLogCubicNaturalSpline,
        KrugerCubic,
        KrugerlogCubic,
        FritschButlandCubic,
        FritschButlandlogCubic,
        Parabolic,
        LogParabolic,
        MonotonicParabolic,
        MonotonicLogParabolic
    };
    static Type parse(const std::string& text);
    static std::optional<Type> find(const std::string& text);
};

struct Interpolator2D {
    enum Type : int { BackwardflatLinear = 1, Bilinear, Bicubic };
    static Type parse(const std::string& text);
};

struct Extrapolator1D {
    enum Type : int { FlatForward = 1, FlatSpot, SmithWilson };
    static Type parse(const std::string& text);
};

std::ostream& operator<<(std::ostream& out, Interpolator1D::Type type);
std::ostream& operator<<(std::ostream& out, Interpolator2D::Type type);
std::ostream& operator<<(std::ostream& out, Extrapolator1D::Type type);

} // namespace QuantLib
