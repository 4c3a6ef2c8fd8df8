#include "termstructures/blackvariancecurve.hpp"

#include "math/namedinterpolations.hpp"
#include "termstructures/shocks.hpp"

namespace QuantLib {
namespace {

//! The library checks everything else, but reads the last date first.
const std::vector<Date>& nonEmpty(const std::vector<Date>& dates) {
    QL_REQUIRE(!dates.empty(), "no dates given");
    return dates;
}

} // namespace

BlackVarianceCurveExt::BlackVarianceCurveExt(const Date& referenceDate,
                                             const std::vector<Date>& dates,
                                             const std::vector<Volatility>& volatilities,
                                             const DayCounter& dayCounter,
                                             const std::string& interpolation,
                                             bool forceMonotoneVariance, Real)
: BlackVarianceCurve(referenceDate, nonEmpty(dates), volatilities, dayCounter,
                     forceMonotoneVariance),
  kind_(Interpolator1D::parse(interpolation)), forceMonotoneVariance_(forceMonotoneVariance) {
    for (const Date& date : dates)
        times_.push_back(timeFromReference(date));
    install(volatilities, false);
}

void BlackVarianceCurveExt::do_shock(const std::string& shockType,
                                     const std::vector<Real>& values) {
    std::vector<Volatility> volatilities = shocked(volatilities_, shockType, values);
    if (!values.empty())
        install(std::move(volatilities), true);
}

void BlackVarianceCurveExt::install(std::vector<Volatility> volatilities, bool mustBePositive) {
    std::vector<Real> variances(times_.size(), 0.0);
    for (Size i = 1; i < times_.size(); ++i) {
        QL_REQUIRE(!mustBePositive || volatilities[i - 1] > 0.0, "vol must be positive");
        variances[i] = times_[i] * volatilities[i - 1] * volatilities[i - 1];
        QL_REQUIRE(!forceMonotoneVariance_ || variances[i] >= variances[i - 1],
                   "variance must be non-decreasing");
    }
    varianceCurve_ = Factory::interpolation1D(kind_, times_, variances);
    variances_.swap(variances); // the interpolation's iterators follow the elements
    volatilities_.swap(volatilities);
}

Real BlackVarianceCurveExt::blackVarianceImpl(Time t, Real) const {
    const Time last = times_.back();
    return t <= last ? varianceCurve_(t, true) : varianceCurve_(last, true) * t / last;
}

} // namespace QuantLib
