// What we add to the library's cash flows. The free functions answer for any cash flow.
#pragma once

#include <ql/cashflow.hpp>
#include <ql/handle.hpp>

namespace QuantLib {

class FloatingRateCoupon;
class YieldTermStructure;

//! A cash flow of our own, which answers accrual() and notional() its own way.
class CashFlowExt : public CashFlow {
  public:
    virtual Real accrual() const { return 0.0; }
    virtual Real notional() const { return 0.0; }
};

//! The rate accrued so far; 0 for the library's cash flows.
Real accrual(const CashFlow& flow);

//! A coupon's nominal; 0 for a plain payment.
Real notional(const CashFlow& flow);

//! The amount with the shock added to a floating coupon's whole rate; other flows ignore it.
Real amountShock(const CashFlow& flow, Real shock);

//! The flow's kind code, which is the same for all of them.
inline Integer cfType(const CashFlow&) {
    return 0;
}

//! The coupon's index fixing, for which the library's Ibor coupon would insist on a pricer.
Rate indexFixing(const FloatingRateCoupon& coupon);

//! The coupon's discounted amount; one paid before the curve's reference date is not discounted.
Real price(const FloatingRateCoupon& coupon, const Handle<YieldTermStructure>& discountCurve);

} // namespace QuantLib
