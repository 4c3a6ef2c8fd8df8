// Curves solved pillar by pillar from rate helpers, to 1e-12, when they are first queried.
#pragma once

#include "curves/ratehelpers.hpp"
#include "math/interpolationkinds.hpp"

#include <string>

namespace QuantLib {

//! Our interpolated zero curve, without an extrapolation.
ext::shared_ptr<YieldTermStructure> piecewiseZeroCurve(const Date& referenceDate,
                                                       const RateHelpers& helpers,
                                                       const DayCounter& dayCounter,
                                                       Interpolator1D::Type kind);

//! The library's curve of the traits "discount", "zeroyield" or "forwardrate", with our mix-in.
ext::shared_ptr<YieldTermStructure> namedPiecewiseCurve(const Date& referenceDate,
                                                        const RateHelpers& helpers,
                                                        const DayCounter& dayCounter,
                                                        const std::string& traitsID,
                                                        const std::string& interpolatorID);

} // namespace QuantLib
