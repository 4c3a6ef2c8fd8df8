#include "curves/yieldcurvebuilder.hpp"

#include "termstructures/curvefunctions.hpp"
#include "termstructures/quotehandle.hpp"
#include "termstructures/spreadedcurves.hpp"
#include "time/dates.hpp"
#include "time/periods.hpp"

#include <ql/math/interpolations/backwardflatinterpolation.hpp>

namespace QuantLib {

using CurvePtr = YieldCurveBuilder::CurvePtr;

YieldCurveBuilder::YieldCurveBuilder(const YieldCurveExt& curve)
: definition_(curve), initial_(clone(curve)), base_(initial_) {}

CurvePtr YieldCurveBuilder::clone(const Date& referenceDate) const {
    YieldCurveExt moved = definition_;
    moved.set_refdate(referenceDate);
    return clone(moved);
}

CurvePtr YieldCurveBuilder::clone(const YieldCurveExt& curve) const {
    return YieldCurveExt::build_yield_curve(curve);
}

CurvePtr YieldCurveBuilder::shock_clone(const PeriodInterval& bucket, Spread shift,
                                        const Date& referenceDate) const {
    const auto base = extensionOf(*base_);
    return shockedAt(base ? base->pillarDates() : std::vector<Date>(), bucket, shift, definition_,
                     referenceDate);
}

CurvePtr YieldCurveBuilder::zero_shock_clone(const PeriodInterval& bucket, Spread shift,
                                             const YieldCurveExt& curve,
                                             const Date& referenceDate) const {
    const std::vector<Date> dates =
        advanceAll(curve.calendar(), referenceDate, curve.periods(), ModifiedFollowing);
    return shockedAt(dates, bucket, shift, curve, referenceDate);
}

CurvePtr YieldCurveBuilder::shockedAt(const std::vector<Date>& dates, const PeriodInterval& bucket,
                                      Spread shift, YieldCurveExt definition,
                                      const Date& referenceDate) const {
    const std::vector<Period>& periods = definition.periods();
    QL_REQUIRE(dates.size() == periods.size(), "data size is not same");
    std::vector<Rate> rates;
    for (Size i = 0; i < dates.size(); ++i) {
        const Rate rate =
            zeroRate(**base_, dates[i], definition.dayCounter(), Compounded, Annual, true);
        rates.push_back(bucket.check(periods[i]) ? rate + shift : rate);
    }
    definition.set_refdate(referenceDate);
    definition.set_annual_zero_rates(rates);
    return clone(definition);
}

YieldCurveExt YieldCurveBuilder::curve_info_rebuild_clone(Integer years,
                                                          const Date& referenceDate) const {
    QL_REQUIRE(years > 0, "years must be positive");
    const Period& last = definition_.last_period();
    std::vector<Period> periods;
    for (Integer length = years; compare(Period(length, Years), last) < 0; length += years)
        periods.emplace_back(length, Years);
    periods.push_back(last);

    YieldCurveExt curve(referenceDate, YieldCurveExt::ZeroRates, periods,
                        std::vector<Rate>(periods.size(), 0.0), definition_.interpolatorType(),
                        definition_.extrapolatorType(), definition_.conventions());
    if (definition_.extrapolatorType() == Extrapolator1D::SmithWilson)
        curve.set_extrapolation(definition_.extrapolation()->clone());
    return curve;
}

CurvePtr YieldCurveBuilder::zero_shock_wrapper(Spread shift, bool takesExtrapolation) const {
    return ext::make_shared<ZeroSpreadedTermStructureExt>(base_, quoteHandle(shift),
                                                          takesExtrapolation, Compounded, Annual);
}

CurvePtr YieldCurveBuilder::zero_shock_wrapper(const PeriodInterval& bucket, Spread shift,
                                               bool takesExtrapolation) const {
    const std::vector<Date> dates{definition_.dateFromPeriod(bucket.startPeriod),
                                  definition_.dateFromPeriod(bucket.endPeriod)};
    const std::vector<Handle<Quote>> spreads{quoteHandle(0.0), quoteHandle(shift)};
    return ext::make_shared<InterpolatedPiecewiseZeroSpreadedTermStructureExt<BackwardFlat>>(
        base_, spreads, dates, takesExtrapolation, Compounded, Annual);
}

} // namespace QuantLib
