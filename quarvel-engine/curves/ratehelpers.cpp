#include "curves/ratehelpers.hpp"

#include "termstructures/quotehandle.hpp"
#include "time/dates.hpp"
#include "time/scheduleext.hpp"

#include <ql/termstructures/yield/bondhelpers.hpp>
#include <ql/termstructures/yield/ratehelpers.hpp>

namespace QuantLib {

RateHelperPtr depositHelper(Rate rate, const Period& tenor, const MarketConvension& market) {
    return ext::make_shared<DepositRateHelper>(
        rate, tenor, 0, market.calendar, market.businessDayConvention, false, market.dayCounter);
}

RateHelperPtr swapHelper(Rate rate, const Period& tenor, const MarketConvension& market,
                         Frequency fixedLegFrequency, const ext::shared_ptr<IborIndex>& index) {
    return ext::make_shared<SwapRateHelper>(rate, tenor, market.calendar, fixedLegFrequency,
                                            market.businessDayConvention, market.dayCounter, index);
}

RateHelperPtr parBondHelper(Rate rate, const Period& tenor,
                            const MarketConvension_FixedBond& market, const Date& issueDate) {
    constexpr Real par = 100.0;
    const ScheduleExt schedule(issueDate, tenor, market.couponTenor, market.calendar,
                               market.businessDayConvention, DateGeneration::Backward);
    return ext::make_shared<FixedRateBondHelper>(
        quoteHandle(par), checkedSettlementDays(market.settlementDays), par, schedule,
        std::vector<Rate>{rate}, market.dayCounter, market.businessDayConvention, par, issueDate);
}

} // namespace QuantLib
