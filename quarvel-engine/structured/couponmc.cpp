#include "structured/couponmc.hpp"

#include "structured/binding.hpp"
#include "time/evaluationdate.hpp"

namespace QuantLib {

CouponMC::CouponMC(const Date& paymentDate, Real nominal, SharedPayoff payoff, const Date& start,
                   const Date& end, DayCounter dayCounter)
: paymentDate_(paymentDate), start_(start), end_(end), nominal_(nominal),
  payoff_(std::move(payoff)), dayCounter_(std::move(dayCounter)) {}

void CouponMC::requireOrderedDates() const {
    QL_REQUIRE(start_ <= end_, "startDate(" << start_
                                            << ") must be earlier or equal to than endDate(" << end_
                                            << ")");
    QL_REQUIRE(paymentDate_ >= end_, "paymentDate(" << paymentDate_
                                                    << ") must be later or equal to than endDate("
                                                    << end_ << ")");
    QL_REQUIRE(start_ != Date(), "null date");
}

Real CouponMC::accrual() const {
    return accrualAt(evaluationDate());
}

Real CouponMC::accruedAmount() const {
    return accruedAmount(evaluationDate());
}

Real CouponMC::accruedAmount(const Date& today) const {
    if (today <= start_ || today > paymentDate_)
        return 0.0;
    return accrualAt(today) * nominal_ * elapsedBy(today);
}

Time CouponMC::elapsedBy(const Date& today) const {
    return dayCounter_.yearFraction(start_, std::min(today, end_));
}

Term* CouponMC::bind(Binding& binding) const {
    binding.requireItems(*payoff_);
    return paymentDate_ > binding.evaluationDate() ? pathAmount(binding) : nullptr;
}

void CouponMC::setMeans(Real amount, Real pv) {
    amount_ = amount;
    pv_ = pv;
}

} // namespace QuantLib
