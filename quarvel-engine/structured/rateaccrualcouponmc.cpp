#include "structured/rateaccrualcouponmc.hpp"

#include "structured/binding.hpp"
#include "time/evaluationdate.hpp"

#include <ql/utilities/null.hpp>

namespace QuantLib {

RateAccrualCouponMC::RateAccrualCouponMC(const Date& paymentDate, Real nominal,
                                         const SharedPayoff& payoff, const Date& accrualStartDate,
                                         const Date& accrualEndDate, Calendar calendar,
                                         const DayCounter& dayCounter, Rate accruedRate)
: CouponMC(paymentDate, nominal, required(payoff, "payoffMC"), accrualStartDate, accrualEndDate,
           dayCounter),
  calendar_(std::move(calendar)), accruedRate_(accruedRate) {
    requireOrderedDates();
    if (accruedRate != Null<Rate>())
        return;

    fixedOn_ = evaluationDate();
    Binding history(fixedOn_, calendar_);
    const Moments days = paymentDate >= fixedOn_ ? pastDays(history) : Moments();
    accruedRate_ = days.empty() ? 0.0 : (*meanOver(history, days))(ScenarioPath());
}

Term* RateAccrualCouponMC::pathAmount(Binding& binding) const {
    Term* past = pastRate(binding);
    const Moments future = binding.futureOf(accrualStartDate(), accrualEndDate());
    const Time elapsed = past ? elapsedBy(binding.evaluationDate()) : 0.0;
    // A difference, since the parts of a 30/360 period do not always add up to it.
    const Time remaining = accrualPeriod() - elapsed;

    return binding.apply(
        [=, nominal = notional()](Rate accrued, Rate toCome) {
            return nominal * (accrued * elapsed + toCome * remaining);
        },
        past ? past : binding.constant(0.0),
        future.empty() ? binding.constant(0.0) : meanOver(binding, future));
}

Term* RateAccrualCouponMC::pastRate(Binding& binding) const {
    const Date& today = binding.evaluationDate();
    if (fixedOn_ == Date())
        return accrualStartDate() < today ? binding.constant(accruedRate_) : nullptr;
    const Moments days = pastDays(binding);
    if (days.empty())
        return nullptr;
    // A rate that was fixed on another date covers other days.
    return fixedOn_ == today ? binding.constant(accruedRate_) : meanOver(binding, days);
}

Moments RateAccrualCouponMC::pastDays(const Binding& binding) const {
    return binding.pastOf(accrualStartDate(), accrualEndDate(), calendar_);
}

Term* RateAccrualCouponMC::meanOver(Binding& binding, const Moments& moments) const {
    return binding.mean(binding.terms(payoff(), moments));
}

} // namespace QuantLib
