#include "curves/piecewisecurves.hpp"

#include "math/interpolators.hpp"
#include "termstructures/shockablezerocurve.hpp"
#include "termstructures/zerocurve.hpp"
#include "utilities/nametable.hpp"

// The library moves its bootstrap object before it has set every counter in it.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <ql/termstructures/yield/piecewiseyieldcurve.hpp>
#pragma GCC diagnostic pop

#include <type_traits>

namespace QuantLib {
namespace {

using CurvePtr = ext::shared_ptr<YieldTermStructure>;

//! The library's bootstrap rules on another curve class.
template <class Traits, template <class> class Curve>
struct TraitsOn : Traits {
    template <class Interpolator>
    struct curve {
        using type = Curve<Interpolator>;
    };
};

template <class Interpolator>
using ExtendedDiscountCurve = Extended<InterpolatedDiscountCurve<Interpolator>>;
template <class Interpolator>
using ExtendedForwardCurve = Extended<InterpolatedForwardCurve<Interpolator>>;

struct ZeroYieldExt : TraitsOn<ZeroYield, InterpolatedZeroCurveExt> {
    //! The solver tries the lower bound first, and a logarithm needs it positive.
    template <class Curve>
    static Real minValueAfter(Size i, const Curve* curve, bool validData, Size firstAliveHelper) {
        using Interpolator = typename Curve::interpolator_type;
        constexpr bool logarithmic =
            std::is_same_v<Interpolator, LogLinear> || std::is_same_v<Interpolator, LogCubic>;
        if (logarithmic && !validData)
            return 1e-8;
        return ZeroYield::minValueAfter(i, curve, validData, firstAliveHelper);
    }
};

template <class Interpolator>
using PiecewiseYieldCurveExt = PiecewiseYieldCurve<ZeroYieldExt, Interpolator>;
template <class Interpolator>
using PiecewiseDiscountCurve =
    PiecewiseYieldCurve<TraitsOn<Discount, ExtendedDiscountCurve>, Interpolator>;
template <class Interpolator>
using PiecewiseZeroCurve =
    PiecewiseYieldCurve<TraitsOn<ZeroYield, ShockableZeroCurve>, Interpolator>;
template <class Interpolator>
using PiecewiseForwardCurve =
    PiecewiseYieldCurve<TraitsOn<ForwardRate, ExtendedForwardCurve>, Interpolator>;

template <template <class> class Curve>
CurvePtr piecewiseCurve(const Date& referenceDate, const RateHelpers& helpers,
                        const DayCounter& dayCounter, Interpolator1D::Type kind) {
    return withInterpolator(kind, [&](auto interpolator) -> CurvePtr {
        return ext::make_shared<Curve<decltype(interpolator)>>(referenceDate, helpers, dayCounter,
                                                               interpolator);
    });
}

} // namespace

CurvePtr piecewiseZeroCurve(const Date& referenceDate, const RateHelpers& helpers,
                            const DayCounter& dayCounter, Interpolator1D::Type kind) {
    return piecewiseCurve<PiecewiseYieldCurveExt>(referenceDate, helpers, dayCounter, kind);
}

CurvePtr namedPiecewiseCurve(const Date& referenceDate, const RateHelpers& helpers,
                             const DayCounter& dayCounter, const std::string& traitsID,
                             const std::string& interpolatorID) {
    static const NameTable<decltype(&piecewiseZeroCurve)> builders{
        {"Discount", piecewiseCurve<PiecewiseDiscountCurve>},
        {"ZeroYield", piecewiseCurve<PiecewiseZeroCurve>},
        {"ForwardRate", piecewiseCurve<PiecewiseForwardCurve>},
    };
    const auto build = builders.find(traitsID);
    QL_REQUIRE(build, "unknown traitsID: " << traitsID);

    const auto kind = Interpolator1D::find(interpolatorID);
    QL_REQUIRE(kind, (upperCased(traitsID) == "FORWARDRATE"
                          ? "unknown interpolatorID: " + interpolatorID
                          : "unknown interpolatorID_upp: " + upperCased(interpolatorID)));
    return (*build)(referenceDate, helpers, dayCounter, *kind);
}

} // namespace QuantLib
