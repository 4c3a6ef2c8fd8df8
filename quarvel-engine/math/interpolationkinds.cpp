#include "math/interpolationkinds.hpp"

#include "utilities/nametable.hpp"

namespace QuantLib {
namespace {

const NameTable<Interpolator1D::Type> interpolators1D{
    {"BackwardFlat", Interpolator1D::BackwardFlat},
    {"ForwardFlat", Interpolator1D::ForwardFlat},
    {"Linear", Interpolator1D::Linear},
    {"LogLinear", Interpolator1D::LogLinear},
    {"CubicNaturalSpline", Interpolator1D::CubicNaturalSpline},
    {"LogcubicNaturalSpline", Interpolator1D::LogcubicNaturalSpline},
    {"MonotonicCubicNaturalSpline", Interpolator1D::MonotonicCubicNaturalSpline},
    {"MonotonicLogCubicNaturalSpline", Interpolator1D::MonotonicLogCubicNaturalSpline},
    {"KrugerCubic", Interpolator1D::KrugerCubic},
    {"KrugerlogCubic", Interpolator1D::KrugerlogCubic},
    {"FritschButlandCubic", Interpolator1D::FritschButlandCubic},
    {"FritschButlandlogCubic", Interpolator1D::FritschButlandlogCubic},
    {"Parabolic", Interpolator1D::Parabolic},
    {"LogParabolic", Interpolator1D::LogParabolic},
    {"MonotonicParabolic", Interpolator1D::MonotonicParabolic},
    {"MonotonicLogParabolic", Interpolator1D::MonotonicLogParabolic},
};

const NameTable<Interpolator2D::Type> interpolators2D{
    {"BackwardflatLinear", Interpolator2D::BackwardflatLinear},
    {"Bilinear", Interpolator2D::Bilinear},
    {"Bicubic", Interpolator2D::Bicubic},
};

const NameTable<Extrapolator1D::Type> extrapolators{
    {"FlatForward", Extrapolator1D::FlatForward},
    {"FlatSpot", Extrapolator1D::FlatSpot},
    {"SmithWilson", Extrapolator1D::SmithWilson},
};

} // namespace

Interpolator1D::Type Interpolator1D::parse(const std::string& text) {
    return interpolators1D.parse(text, "unknown Interpolator1D type : " + text);
}

std::optional<Interpolator1D::Type> Interpolator1D::find(const std::string& text) {
    return interpolators1D.find(text);
}

Interpolator2D::Type Interpolator2D::parse(const std::string& text) {
    return interpolators2D.parse(text, "unknown Interpolator2D type : " + text);
}

Extrapolator1D::Type Extrapolator1D::parse(const std::string& text) {
    return extrapolators.parse(text, "unknown Extrapolator1D type : " + text);
}

std::ostream& operator<<(std::ostream& out, Interpolator1D::Type type) {
    return out << interpolators1D.nameOf(type, "Interpolator1D");
}

std::ostream& operator<<(std::ostream& out, Interpolator2D::Type type) {
    return out << interpolators2D.nameOf(type, "Interpolator2D");
}

std::ostream& operator<<(std::ostream& out, Extrapolator1D::Type type) {
    return out << extrapolators.nameOf(type, "Extrapolator1D");
}

} // namespace QuantLib
