#include "instruments/legs.hpp"

#include "time/schedules.hpp"

#include <ql/cashflows/cmscoupon.hpp>
#include <ql/cashflows/fixedratecoupon.hpp>
#include <ql/cashflows/iborcoupon.hpp>
#include <ql/indexes/iborindex.hpp>
#include <ql/indexes/swapindex.hpp>

namespace QuantLib {
namespace {

//! The library's builder of a floating leg, with the terms that all of them share.
template <class Builder, class IndexKind>
Builder floatingLeg(const std::vector<Real>& nominals, const Schedule& schedule,
                    const ext::shared_ptr<Index>& index, const DayCounter& paymentDayCounter,
                    BusinessDayConvention paymentConvention, const std::vector<Natural>& fixingDays,
                    const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
                    const std::vector<Rate>& caps, const std::vector<Rate>& floors) {
    return Builder(withPeriods(schedule), ext::dynamic_pointer_cast<IndexKind>(index))
        .withNotionals(nominals)
        .withPaymentDayCounter(paymentDayCounter)
        .withPaymentAdjustment(paymentConvention)
        .withFixingDays(fixingDays)
        .withGearings(gearings)
        .withSpreads(spreads)
        .withCaps(caps)
        .withFloors(floors);
}

} // namespace

Leg _FixedRateLeg(const Schedule& schedule, const DayCounter& dayCount,
                  const std::vector<Real>& nominals, const std::vector<Rate>& couponRates,
                  BusinessDayConvention paymentAdjustment, const DayCounter& firstPeriodDayCount) {
    return FixedRateLeg(withPeriods(schedule))
        .withNotionals(nominals)
        .withCouponRates(couponRates, dayCount, Simple, Annual)
        .withPaymentAdjustment(paymentAdjustment)
        .withFirstPeriodDayCounter(firstPeriodDayCount);
}

Leg _IborLeg(const std::vector<Real>& nominals, const Schedule& schedule,
             const ext::shared_ptr<Index>& index, const DayCounter& paymentDayCounter,
             BusinessDayConvention paymentConvention, const std::vector<Natural>& fixingDays,
             const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
             const std::vector<Rate>& caps, const std::vector<Rate>& floors, bool isInArrears) {
    return floatingLeg<IborLeg, IborIndex>(nominals, schedule, index, paymentDayCounter,
                                           paymentConvention, fixingDays, gearings, spreads, caps,
                                           floors)
        .inArrears(isInArrears);
}

Leg _CmsLeg(const std::vector<Real>& nominals, const Schedule& schedule,
            const ext::shared_ptr<Index>& index, const DayCounter& paymentDayCounter,
            BusinessDayConvention paymentConvention, const std::vector<Natural>& fixingDays,
            const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
            const std::vector<Rate>& caps, const std::vector<Rate>& floors, bool isInArrears) {
    return floatingLeg<CmsLeg, SwapIndex>(nominals, schedule, index, paymentDayCounter,
                                          paymentConvention, fixingDays, gearings, spreads, caps,
                                          floors)
        .inArrears(isInArrears);
}

Leg _CmsZeroLeg(const std::vector<Real>& nominals, const Schedule& schedule,
                const ext::shared_ptr<Index>& index, const DayCounter& paymentDayCounter,
                BusinessDayConvention paymentConvention, const std::vector<Natural>& fixingDays,
                const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
                const std::vector<Rate>& caps, const std::vector<Rate>& floors) {
    return floatingLeg<CmsLeg, SwapIndex>(nominals, schedule, index, paymentDayCounter,
                                          paymentConvention, fixingDays, gearings, spreads, caps,
                                          floors)
        .withZeroPayments(true);
}

} // namespace QuantLib
