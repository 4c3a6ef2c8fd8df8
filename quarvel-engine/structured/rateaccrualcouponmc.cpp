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
  calendar_(std::move(calendar)) {
    requireOrderedDates();
    if (accruedRate != Null<Rate>()) {
        accruedRate_ = accruedRate;
    } else if (paymentDate >= evaluationDate()) {
        Binding history(evaluationDate(), calendar_);
        if (Term* mean = pastRate(history))
            accruedRate_ = (*mean)(ScenarioPath());
    }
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
    if (accrualStartDate() >= binding.evaluationDate())
        return nullptr;
    if (accruedRate_)
        return binding.constant(*accruedRate_);
    // Also for a coupon that was built before its start: the days since then did not earn 0.
    const Moments days = binding.pastOf(accrualStartDate(), accrualEndDate(), calendar_);
    return days.empty() ? nullptr : meanOver(binding, days);
}

Term* RateAccrualCouponMC::meanOver(Binding& binding, const Moments& moments) const {
    return binding.mean(binding.terms(payoff(), moments));
}

} // namespace QuantLib
