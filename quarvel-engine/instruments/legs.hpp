// Legs of coupons over a schedule. A short vector repeats its last value, and an empty one leaves
// the library's default.
#pragma once

#include <ql/cashflow.hpp>
#include <ql/index.hpp>
#include <ql/time/daycounter.hpp>
#include <ql/time/schedule.hpp>

#include <vector>

namespace QuantLib {

// The library has classes under these names without the underscore.
// NOLINTBEGIN(bugprone-reserved-identifier)

//! Coupons that accrue simple interest.
Leg _FixedRateLeg(const Schedule& schedule, const DayCounter& dayCount,
                  const std::vector<Real>& nominals, const std::vector<Rate>& couponRates,
                  BusinessDayConvention paymentAdjustment, const DayCounter& firstPeriodDayCount);

Leg _IborLeg(const std::vector<Real>& nominals, const Schedule& schedule,
             const ext::shared_ptr<Index>& index, const DayCounter& paymentDayCounter,
             BusinessDayConvention paymentConvention, const std::vector<Natural>& fixingDays,
             const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
             const std::vector<Rate>& caps, const std::vector<Rate>& floors, bool isInArrears);

Leg _CmsLeg(const std::vector<Real>& nominals, const Schedule& schedule,
            const ext::shared_ptr<Index>& index, const DayCounter& paymentDayCounter,
            BusinessDayConvention paymentConvention, const std::vector<Natural>& fixingDays,
            const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
            const std::vector<Rate>& caps, const std::vector<Rate>& floors, bool isInArrears);

//! Swap-rate coupons that are all paid on the last payment date.
Leg _CmsZeroLeg(const std::vector<Real>& nominals, const Schedule& schedule,
                const ext::shared_ptr<Index>& index, const DayCounter& paymentDayCounter,
                BusinessDayConvention paymentConvention, const std::vector<Natural>& fixingDays,
                const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
                const std::vector<Rate>& caps, const std::vector<Rate>& floors);

// NOLINTEND(bugprone-reserved-identifier)

} // namespace QuantLib
