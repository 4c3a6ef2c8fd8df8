#include "curves/volatilityfactories.hpp"

#include "curves/yieldcurve.hpp"
#include "math/namedinterpolations.hpp"
#include "termstructures/blackvariancecurve.hpp"
#include "time/dates.hpp"
#include "time/periodparser.hpp"
#include "utilities/text.hpp"

#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/volatility/equityfx/blackvariancesurface.hpp>

namespace QuantLib {
namespace {

template <class Expiry>
void requireExpiries(const std::vector<Expiry>& expiries) {
    QL_REQUIRE(!expiries.empty(), "dates is empty");
}

} // namespace

BlackVolPtr MakeBlackConstantVol(const Date& referenceDate, Volatility volatility,
                                 const Calendar& cal, const DayCounter& dayCounter) {
    return ext::make_shared<BlackConstantVol>(referenceDate, cal, volatility, dayCounter);
}

BlackVolPtr MakeBlackConstantVol(const Date& referenceDate, Volatility volatility,
                                 const std::string& family_name) {
    const auto family = CurveConventions::of(family_name);
    return MakeBlackConstantVol(referenceDate, volatility, family.calendar, family.dayCounter);
}

BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate, const std::vector<Date>& dates,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID,
                                   const DayCounter& dayCounter, bool monotone, Real) {
    requireExpiries(dates);
    return ext::make_shared<BlackVarianceCurveExt>(referenceDate, dates, volatilities, dayCounter,
                                                   printed(interpolatorID), monotone);
}

BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate, const std::vector<Period>& tenors,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID, const Calendar& cal,
                                   const DayCounter& dayCounter, BusinessDayConvention bdc,
                                   bool monotone, Real) {
    return MakeBlackVarianceCurve(referenceDate, advanceAll(cal, referenceDate, tenors, bdc),
                                  volatilities, interpolatorID, dayCounter, monotone);
}

BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate, const std::vector<Period>& tenors,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID,
                                   const std::string& family_name, bool monotone, Real) {
    requireExpiries(tenors);
    const auto family = CurveConventions::of(family_name);
    return MakeBlackVarianceCurve(referenceDate, tenors, volatilities, interpolatorID,
                                  family.calendar, family.dayCounter, family.businessDayConvention,
                                  monotone);
}

BlackVolPtr MakeBlackVarianceCurve(const Date& referenceDate,
                                   const std::vector<std::string>& tenors,
                                   const std::vector<Volatility>& volatilities,
                                   Interpolator1D::Type interpolatorID,
                                   const std::string& family_name, bool monotone, Real) {
    return MakeBlackVarianceCurve(referenceDate, PeriodParserExt::parseAll(tenors), volatilities,
                                  interpolatorID, family_name, monotone);
}

BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate, const std::vector<Date>& dates,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const DayCounter& dayCounter, const Calendar& cal) {
    requireExpiries(dates);
    // The library compares the sizes, but not the strikes with each other.
    auto surface = ext::make_shared<BlackVarianceSurface>(referenceDate, cal, dates, strikes,
                                                          blackVols, dayCounter);
    requireIncreasing(strikes, "strikes");
    return surface;
}

BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate, const std::vector<Period>& tenors,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const Calendar& cal, const DayCounter& dayCounter,
                                     BusinessDayConvention bdc) {
    return MakeBlackVarianceSurface(referenceDate, advanceAll(cal, referenceDate, tenors, bdc),
                                    strikes, blackVols, dayCounter, cal);
}

BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate, const std::vector<Period>& tenors,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const std::string& family_name) {
    requireExpiries(tenors);
    const auto family = CurveConventions::of(family_name);
    return MakeBlackVarianceSurface(referenceDate, tenors, strikes, blackVols, family.calendar,
                                    family.dayCounter, family.businessDayConvention);
}

BlackVolPtr MakeBlackVarianceSurface(const Date& referenceDate,
                                     const std::vector<std::string>& tenors,
                                     const std::vector<Real>& strikes, const Matrix& blackVols,
                                     const std::string& family_name) {
    return MakeBlackVarianceSurface(referenceDate, PeriodParserExt::parseAll(tenors), strikes,
                                    blackVols, family_name);
}

} // namespace QuantLib
