#pragma once

#include "instruments/cashflowext.hpp"
#include "structured/payoffmc.hpp"

#include <ql/time/daycounter.hpp>

namespace QuantLib {

//! A cash flow whose amount depends on the path. It reports the means of its last pricing.
class CouponMC : public CashFlowExt {
  public:
    Date date() const override { return paymentDate_; }
    Real notional() const override { return nominal_; }
    const Date& accrualStartDate() const { return start_; }
    const Date& accrualEndDate() const { return end_; }
    const DayCounter& dayCounter() const { return dayCounter_; }
    Time accrualPeriod() const { return dayCounter_.yearFraction(start_, end_); }
    BigInteger accrualDays() const { return dayCounter_.dayCount(start_, end_); }

    //! The rate accrued by the evaluation date.
    Real accrual() const override;
    //! 0 up to the start and after the payment; at the evaluation date unless another is given.
    Real accruedAmount() const;
    Real accruedAmount(const Date& today) const;

    //! The amount on a path; null for a coupon that is paid by the binding's evaluation date.
    Term* bind(Binding& binding) const;

    //! \name The means over the paths, without exercise
    //@{
    Real amount() const override { return amount_; }
    Real pv() const { return pv_; }
    //! The discount factor, weighted by the amounts.
    Real discount() const { return amount_ != 0.0 ? pv_ / amount_ : 0.0; }
    void setMeans(Real amount, Real pv);
    //@}

  protected:
    CouponMC(const Date& paymentDate, Real nominal, SharedPayoff payoff, const Date& start,
             const Date& end, DayCounter dayCounter);

    //! Left to the derived constructors, whose own complaints come first.
    void requireOrderedDates() const;
    const PayoffMC& payoff() const { return *payoff_; }
    //! The part of the accrual period that lies before a date after its start.
    Time elapsedBy(const Date& today) const;

  private:
    virtual Rate accrualAt(const Date& today) const = 0;
    virtual Term* pathAmount(Binding& binding) const = 0;

    Date paymentDate_, start_, end_;
    Real nominal_;
    SharedPayoff payoff_;
    DayCounter dayCounter_;
    Real amount_ = 0.0, pv_ = 0.0;
};

} // namespace QuantLib
