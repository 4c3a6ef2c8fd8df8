#include "calcs/indexrates.hpp"

#include "calcs/couponcount.hpp"
#include "indexes/namedindex.hpp"
#include "time/dates.hpp"
#include "time/evaluationdate.hpp"
#include "time/periodparser.hpp"
#include "time/periods.hpp"

namespace scenariogenerator {
namespace {

Array fixingsOf(Real fixing) {
    return fixing == QuantLib::Null<Real>() ? Array() : Array(1, fixing);
}

IR_ProcessModel::SwapTerms fixedLeg(const Period& maturity, const Period& couponPeriod,
                                    const Calendar& calendar, BusinessDayConvention convention,
                                    bool endOfMonth, const DayCounter& dayCounter) {
    using QuantLib::PeriodParserExt;
    QL_REQUIRE(compare(maturity, couponPeriod) >= 0, "couponPeriod is longer than maturityPeriod");
    const Size coupons = couponCount(PeriodParserExt::parse_yearfrac(maturity),
                                     PeriodParserExt::parse_yearfrac(couponPeriod));
    QL_REQUIRE(coupons > 0, "couponPeriod must be positive and not longer than maturityPeriod");

    const Date today = QuantLib::evaluationDate();
    addPeriod(today, maturity); // fails at once for a swap that outlasts the calendar
    IR_ProcessModel::SwapTerms leg{{}, {}, 0.0};
    for (Size d = 1; d <= coupons; ++d) {
        const Period elapsed = multiplied(couponPeriod, QuantLib::Integer(d));
        const Date payment = advance(calendar, today, elapsed, convention, endOfMonth);
        const Time t = dayCounter.yearFraction(today, payment);
        leg.accruals.push_back(t - leg.swapLength);
        leg.paymentTimes.push_back(t);
        leg.swapLength = t;
    }
    return leg;
}

} // namespace

LiborCalc::LiborCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                     const ext::shared_ptr<IborIndex>& iborIndex, Real fixing)
: RateCalc(std::move(name), pv), index_(iborIndex), fixings_(fixingsOf(fixing)) {}

LiborCalc::LiborCalc(const std::string& name, const ext::shared_ptr<ProcessValue>& pv,
                     const Period& tenor, Natural settlementDays, const Currency& currency,
                     const Calendar& calendar, BusinessDayConvention convention, bool endOfMonth,
                     const DayCounter& dayCounter, Real fixing)
: LiborCalc(name, pv, nullptr, fixing) {
    index_ = ext::make_shared<QuantLib::NamedIborIndex>(name, "nofamily", tenor, settlementDays,
                                                        currency, calendar, convention, endOfMonth,
                                                        dayCounter);
}

IR_ProcessModel::LiborTerms LiborCalc::terms() const {
    return {index_->tenor(), index_->fixingCalendar(), index_->dayCounter(),
            index_->businessDayConvention(), index_->endOfMonth()};
}

void LiborCalc::precalculate(const TimeGridExt& grid) {
    record_ = model().preCalculatedValues_libor_calc(grid, terms());
}

void LiborCalc::calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const {
    model().libor_calc(grid, path, out, fixings_, record_);
}

void LiborCalc::calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const {
    model().libor_calc(grid, path, out, fixings_, terms());
}

SwapRateCalc::SwapRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                           const ext::shared_ptr<SwapIndex>& swapIndex, Real fixing)
: SwapRateCalc(std::move(name), pv, swapIndex->tenor(), swapIndex->fixedLegTenor(),
               swapIndex->fixingDays(), swapIndex->currency(), swapIndex->fixingCalendar(),
               swapIndex->fixedLegConvention(), false, swapIndex->dayCounter(), fixing) {}

SwapRateCalc::SwapRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                           const Period& maturityPeriod, const Period& couponPeriod, Natural,
                           const Currency&, const Calendar& calendar,
                           BusinessDayConvention convention, bool endOfMonth,
                           const DayCounter& dayCounter, Real fixing)
: RateCalc(std::move(name), pv),
  terms_(fixedLeg(maturityPeriod, couponPeriod, calendar, convention, endOfMonth, dayCounter)),
  fixings_(fixingsOf(fixing)) {}

void SwapRateCalc::precalculate(const TimeGridExt& grid) {
    records_ = model().preCalculatedValues_swap_calc(grid, terms_);
}

void SwapRateCalc::calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const {
    model().swap_calc(grid, path, out, fixings_, terms_, records_);
}

void SwapRateCalc::calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const {
    model().swap_calc(grid, path, out, fixings_, terms_);
}

} // namespace scenariogenerator
