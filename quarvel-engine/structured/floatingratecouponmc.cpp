#include "structured/floatingratecouponmc.hpp"

#include "structured/binding.hpp"
#include "time/dates.hpp"

namespace QuantLib {

FloatingRateCouponMC::FloatingRateCouponMC(const Date& paymentDate, Real nominal,
                                           const Date& startDate, const Date& endDate,
                                           Natural fixingDays,
                                           const ext::shared_ptr<IndexPayoffMC>& index,
                                           const Calendar& calendar, const DayCounter& dayCounter,
                                           Real gearing, Spread spread, bool isInArrears)
: CouponMC(paymentDate, nominal, index, startDate, endDate, dayCounter),
  index_(required(index, "indexMC")->index()), gearing_(gearing), spread_(spread) {
    QL_REQUIRE(gearing != 0.0, "Null gearing not allowed - " << gearing);
    QL_REQUIRE(nominal >= 0.0, "negative notional is not allowed - " << nominal);
    requireOrderedDates();

    // More days than an Integer holds must fail as out of range, and not wrap around.
    const auto days = Integer(std::min<Natural>(fixingDays, QL_MAX_INTEGER));
    fixingDate_ = advance(calendar, isInArrears ? endDate : startDate, -days * Days, Preceding);
}

Rate FloatingRateCouponMC::accrualAt(const Date& today) const {
    return fixingDate_ < today ? gearing_ * index_->fixing(fixingDate_) + spread_ : 0.0;
}

Term* FloatingRateCouponMC::pathAmount(Binding& binding) const {
    return binding.apply(
        [nominal = notional(), gearing = gearing_, spread = spread_, period = accrualPeriod()](
            Real fixing) { return nominal * (gearing * fixing + spread) * period; },
        binding.term(*index_, binding.moment(fixingDate_)));
}

ext::shared_ptr<IndexPayoffMC> asIndexPayoffMC(const SharedPayoff& payoff) {
    auto leaf = ext::dynamic_pointer_cast<IndexPayoffMC>(payoff);
    QL_REQUIRE(leaf, "IndexPayoffMC type is required");
    return leaf;
}

} // namespace QuantLib
