#pragma once

#include "structured/couponmc.hpp"

#include <optional>

namespace QuantLib {

//! Pays nominal x (accrued rate x time elapsed + the payoff's future mean x time remaining).
class RateAccrualCouponMC : public CouponMC {
  public:
    //! A null accrued rate is fixed now, as the payoff's mean over the business days gone by.
    RateAccrualCouponMC(const Date& paymentDate, Real nominal, const SharedPayoff& payoff,
                        const Date& accrualStartDate, const Date& accrualEndDate, Calendar calendar,
                        const DayCounter& dayCounter, Rate accruedRate);

  private:
    Rate accrualAt(const Date&) const override { return accruedRate_.value_or(0.0); }
    Term* pathAmount(Binding& binding) const override;

    //! The rate for the time elapsed; null while there is nothing to take it from.
    Term* pastRate(Binding& binding) const;
    Term* meanOver(Binding& binding, const Moments& moments) const;

    Calendar calendar_;
    std::optional<Rate> accruedRate_; //!< none if not given, and no accrual was under way
};

} // namespace QuantLib
