#include "curves/concretecurves.hpp"

#include "termstructures/flatforward.hpp"

namespace QuantLib {

FlatYieldCurveExt::FlatYieldCurveExt(const Date& referenceDate, Rate rate, const Calendar& calendar,
                                     const DayCounter& dayCounter, BusinessDayConvention convention,
                                     Compounding compounding)
: YieldCurveExt(referenceDate) {
    conventions_ = {calendar, dayCounter, convention, compounding, ""};
    periods_ = {Period(1, Days), Period(150, Years)};
    data_ = {rate, rate};
    inner_ = ext::make_shared<FlatForwardExt>(referenceDate, calendar, rate, dayCounter,
                                              compounding, Annual);
    inner_->enableExtrapolation(); // for times past the last date that there is
    extensionOf(inner_)->set_extrapolation(makeExtrapolation(extrapolator_));
    enableExtrapolation();
}

BootstrapYieldCurveExt::BootstrapYieldCurveExt(const Date& referenceDate,
                                               const std::vector<std::string>& tenors,
                                               const std::vector<Real>& quotes,
                                               const std::vector<MarketCurveRate::Type>& rateTypes,
                                               Interpolator1D::Type interpolator,
                                               Extrapolator1D::Type extrapolator,
                                               const std::string& familyName)
: YieldCurveExt(referenceDate, SwapRates, tenors, quotes, interpolator, extrapolator, familyName) {
    rateTypes_ = rateTypes;
}

BootstrapYieldCurveCCPExt::BootstrapYieldCurveCCPExt(
    const Date& referenceDate, const std::vector<Period>& periods, const std::vector<Date>& dates,
    const std::vector<Rate>& zeroRates, const std::vector<MarketCurveRate::Type>& rateTypes,
    Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
    const std::string& familyName)
: YieldCurveExt(referenceDate) {
    periodBaseDate_ = referenceDate;
    periods_ = periods;
    data_ = zeroRates;
    rateTypes_ = rateTypes;
    interpolator_ = interpolator;
    extrapolator_ = extrapolator;
    conventions_ = CurveConventions::of(familyName);
    conventions_.compounding = Continuous;
    build_this_yield_ts(dates);
}

} // namespace QuantLib
