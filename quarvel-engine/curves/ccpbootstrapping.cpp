// The clearing house's won swap curve. Par rates s_k, linear in time between the quotes, give
// quarterly discount factors in closed form from the accruals a_k:
//
//     P_k = (1 - s_k (a_1 P_1 + ... + a_(k-1) P_(k-1))) / (1 + s_k a_k)
#include "curves/concretecurves.hpp"
#include "time/dates.hpp"
#include "time/periodparser.hpp"
#include "time/southkorea.hpp"

#include <ql/math/interpolations/linearinterpolation.hpp>

#include <cmath>

namespace QuantLib {
namespace {

Date after(const Date& date, const Period& period) {
    return advance(SouthKoreaExt(SouthKoreaExt::KRX), date, period, ModifiedFollowing);
}

Time yearsBetween(const Date& from, const Date& to) {
    return Actual365Fixed().yearFraction(from, to);
}

//! The time to each quote's maturity. Cash runs from the reference date, the rest from the start.
std::vector<Time> maturityTimes(const std::vector<MarketCurveRate>& rates,
                                const Date& referenceDate, const Date& start) {
    std::vector<Time> times;
    Date previous;
    for (const MarketCurveRate& rate : rates) {
        const Period tenor = PeriodParserExt::parse(rate.tenor);
        const Date maturity = after(referenceDate, tenor);
        QL_REQUIRE(times.empty() || maturity > previous, "tenors must be increasing");
        const Date from = rate.rateType == MarketCurveRate::Cash ? referenceDate : start;
        times.push_back(yearsBetween(from, after(from, tenor)));
        previous = maturity;
    }
    return times;
}

} // namespace

ext::shared_ptr<YieldCurveExt> YieldCurveExt::bootstrapping_ccp(
    const Date& referenceDate, const std::vector<MarketCurveRate>& rates,
    Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
    const std::string& familyName, bool forSettlement, const std::vector<std::string>&) {
    QL_REQUIRE(rates.size() >= 2, "at least two rates are required");
    // The last tenor is read as years, whatever its unit.
    const BigInteger quarters = 4 * BigInteger(PeriodParserExt::parse(rates.back().tenor).length());
    const Date start = forSettlement ? after(referenceDate, Period(1, Days)) : referenceDate;

    const std::vector<Time> times = maturityTimes(rates, referenceDate, start);
    std::vector<Rate> quotes;
    quotes.reserve(rates.size());
    for (const MarketCurveRate& rate : rates)
        quotes.push_back(rate.rate);
    // Holidays may swap the times of the shortest quotes, where no par rate is read.
    const LinearInterpolation parRate(times.begin(), times.end(), quotes.begin());

    // The first quote is the zero rate at the start and the second the 3-month rate, whatever
    // their tenors.
    std::vector<Period> periods{Period(0, Days)};
    std::vector<Date> dates{start};
    std::vector<Rate> zeroRates{quotes[0]};
    Real annuity = 0.0;
    Time previous = 0.0;
    for (Integer k = 1; k == 1 || k <= quarters; ++k) {
        periods.emplace_back(3 * k, Months);
        dates.push_back(after(start, periods.back()));
        const Time t = yearsBetween(start, dates.back()), accrual = t - previous;
        const Rate par = k == 1 ? quotes[1] : parRate(t);
        const DiscountFactor factor = (1.0 - par * annuity) / (1.0 + par * accrual);
        QL_REQUIRE(factor > 0.0 && std::isfinite(factor),
                   "non-positive discount factor at "
                       << PeriodParserExt::parsePeriodToStr(periods.back()));
        zeroRates.push_back(-std::log(factor) / t);
        annuity += accrual * factor;
        previous = t;
    }
    return ext::make_shared<BootstrapYieldCurveCCPExt>(start, periods, dates, zeroRates,
                                                       std::vector<MarketCurveRate::Type>(),
                                                       interpolator, extrapolator, familyName);
}

} // namespace QuantLib
