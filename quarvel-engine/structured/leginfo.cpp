#include "structured/leginfo.hpp"

namespace QuantLib {

StructuredLegExerciseOption::StructuredLegExerciseOption(const std::vector<Date>& dates,
                                                         const std::vector<Date>& settlementDates,
                                                         const std::vector<Real>& amounts) {
    QL_REQUIRE(dates.size() == settlementDates.size(),
               "exerciseDates size must be same to settlementDates size");
    QL_REQUIRE(!dates.empty(), "exerciseDates is empty");
    for (Size i = 1; i < dates.size(); ++i) {
        QL_REQUIRE(dates[i] > dates[i - 1], "exerciseDates must be increasing");
        QL_REQUIRE(settlementDates[i] > settlementDates[i - 1],
                   "settlementDates must be increasing");
    }
    QL_REQUIRE(amounts.empty() || amounts.size() == dates.size(),
               "exerciseDates size must be same to amounts size");

    for (Size i = 0; i < dates.size(); ++i)
        exercises_.push_back({dates[i], settlementDates[i], amounts.empty() ? 0.0 : amounts[i]});
}

LegInfo::LegInfo(Leg coupons, Currency currency)
: coupons_(std::move(coupons)), currency_(std::move(currency)) {
    QL_REQUIRE(!coupons_.empty(), "coupons is empty");
    for (Size i = 1; i < coupons_.size(); ++i)
        QL_REQUIRE(coupons_[i]->date() >= coupons_[i - 1]->date(),
                   "coupons must be pre-ordered by paymentDate");
}

} // namespace QuantLib
