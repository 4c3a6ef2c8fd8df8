#include "indexes/krwcd.hpp"

#include "time/southkorea.hpp"

#include <ql/currencies/asia.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

namespace QuantLib {

KrwCD::KrwCD(const Period& tenor, const Handle<YieldTermStructure>& curve)
: IborIndex("KrwCD", tenor, 1, KRWCurrency(), SouthKoreaExt(), KrwCDConvention(tenor),
            KrwCDEOM(tenor), Actual365Fixed(), curve) {
    QL_REQUIRE(tenor_.units() != Days,
               "for daily tenors (" << tenor_ << ") dedicated DailyTenor constructor must be used");
}

BusinessDayConvention KrwCD::KrwCDConvention(const Period& tenor) {
    return KrwCDEOM(tenor) ? ModifiedFollowing : Following;
}

bool KrwCD::KrwCDEOM(const Period& tenor) {
    const TimeUnit units = tenor.units();
    QL_REQUIRE(units >= Days && units <= Years, "invalid time units");
    return units == Months || units == Years;
}

} // namespace QuantLib
