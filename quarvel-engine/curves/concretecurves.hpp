// The extended curves that fix what their data are.
#pragma once

#include "curves/yieldcurve.hpp"

namespace QuantLib {

//! Takes the arguments of any constructor of YieldCurveExt, less the curve type.
template <YieldCurveExt::CurveType curveType>
class TypedYieldCurveExt : public YieldCurveExt {
  public:
    template <class Pillar, class... Conventions>
    TypedYieldCurveExt(const Date& referenceDate, const std::vector<Pillar>& pillars,
                       const std::vector<Real>& data, Interpolator1D::Type interpolator,
                       Extrapolator1D::Type extrapolator, const Conventions&... conventions)
    : YieldCurveExt(referenceDate, curveType, pillars, data, interpolator, extrapolator,
                    conventions...) {}
};

using ZeroYieldCurveExt = TypedYieldCurveExt<YieldCurveExt::ZeroRates>;
using DiscountFactorCurveExt = TypedYieldCurveExt<YieldCurveExt::DiscountFactors>;

//! One rate at all times. A rebuild gives it pillars at one day and at 150 years.
class FlatYieldCurveExt : public YieldCurveExt {
  public:
    FlatYieldCurveExt(const Date& referenceDate, Rate rate, const Calendar& calendar,
                      const DayCounter& dayCounter, BusinessDayConvention convention,
                      Compounding compounding);
};

//! A definition in swap quotes. It cannot be built and so always fails: bootstrap the quotes.
class BootstrapYieldCurveExt : public YieldCurveExt {
  public:
    BootstrapYieldCurveExt(const Date& referenceDate, const std::vector<std::string>& tenors,
                           const std::vector<Real>& quotes,
                           const std::vector<MarketCurveRate::Type>& rateTypes,
                           Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                           const std::string& familyName);
};

//! Continuously compounded zero rates on given dates, as the clearing house's bootstrap yields.
class BootstrapYieldCurveCCPExt : public YieldCurveExt {
  public:
    BootstrapYieldCurveCCPExt(const Date& referenceDate, const std::vector<Period>& periods,
                              const std::vector<Date>& dates, const std::vector<Rate>& zeroRates,
                              const std::vector<MarketCurveRate::Type>& rateTypes,
                              Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                              const std::string& familyName);
};

} // namespace QuantLib
