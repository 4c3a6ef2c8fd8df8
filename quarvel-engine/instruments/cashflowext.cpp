#include "instruments/cashflowext.hpp"

#include "termstructures/curvefunctions.hpp"

#include <ql/cashflows/floatingratecoupon.hpp>
#include <ql/indexes/interestrateindex.hpp>

namespace QuantLib {

Real accrual(const CashFlow& flow) {
    const auto* extended = dynamic_cast<const CashFlowExt*>(&flow);
    return extended ? extended->accrual() : 0.0;
}

Real notional(const CashFlow& flow) {
    if (const auto* extended = dynamic_cast<const CashFlowExt*>(&flow))
        return extended->notional();
    const auto* coupon = dynamic_cast<const Coupon*>(&flow);
    return coupon ? coupon->nominal() : 0.0;
}

Real amountShock(const CashFlow& flow, Real shock) {
    if (const auto* coupon = dynamic_cast<const FloatingRateCoupon*>(&flow))
        return coupon->accrualPeriod() * (coupon->rate() + shock) * coupon->nominal();
    return flow.amount();
}

Rate indexFixing(const FloatingRateCoupon& coupon) {
    return coupon.pricer() ? coupon.indexFixing() : coupon.index()->fixing(coupon.fixingDate());
}

Real price(const FloatingRateCoupon& coupon, const Handle<YieldTermStructure>& discountCurve) {
    const Real amount = coupon.amount();
    return amount * discount(**discountCurve, coupon.date());
}

} // namespace QuantLib
