#pragma once

#include "structured/couponmc.hpp"
#include "structured/indexmc.hpp"

namespace QuantLib {

//! Pays nominal x (gearing x the item at the fixing date + spread) x accrual period.
class FloatingRateCouponMC : public CouponMC {
  public:
    FloatingRateCouponMC(const Date& paymentDate, Real nominal, const Date& startDate,
                         const Date& endDate, Natural fixingDays,
                         const ext::shared_ptr<IndexPayoffMC>& index, const Calendar& calendar,
                         const DayCounter& dayCounter, Real gearing, Spread spread,
                         bool isInArrears);

  private:
    Rate accrualAt(const Date& today) const override;
    Term* pathAmount(Binding& binding) const override;

    ext::shared_ptr<IndexMC> index_;
    Date fixingDate_;
    Real gearing_;
    Spread spread_;
};

//! The payoff as an index leaf; fails for any other.
ext::shared_ptr<IndexPayoffMC> asIndexPayoffMC(const SharedPayoff& payoff);

} // namespace QuantLib
