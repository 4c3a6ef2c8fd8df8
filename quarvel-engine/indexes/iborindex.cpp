#include "indexes/iborindex.hpp"

#include "indexes/krwcd.hpp"
#include "time/periodparser.hpp"
#include "time/southkorea.hpp"
#include "utilities/nametable.hpp"

#include <ql/currencies/asia.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

namespace QuantLib {

IborIndexExt::IborIndexExt(const std::string& familyName, const Period& tenor,
                           Natural settlementDays, const Currency& currency,
                           const Calendar& fixingCalendar, BusinessDayConvention convention,
                           bool endOfMonth, const DayCounter& dayCounter,
                           const RelinkableHandle<YieldTermStructure>& curve)
: IborIndex(familyName, tenor, settlementDays, currency, fixingCalendar, convention, endOfMonth,
            dayCounter, curve),
  curve_(curve) {}

ext::shared_ptr<IborIndex>
IborIndexExt::clone_rh(const RelinkableHandle<YieldTermStructure>& curve) const {
    try {
        return ext::make_shared<IborIndexExt>(familyName(), tenor(), fixingDays(), currency(),
                                              fixingCalendar(), businessDayConvention(),
                                              endOfMonth(), dayCounter(), curve);
    } catch (const std::exception&) {
        QL_FAIL("yieldcurve handle must be relinkable");
    }
}

ext::shared_ptr<IborIndexExt> MakeIborIndexExt(const std::string& builtin_familyName,
                                               const std::string& tenor_str,
                                               const RelinkableHandle<YieldTermStructure>& curve) {
    enum class Family { KrwCD, Default };
    static const NameTable<Family> families{{"KrwCD", Family::KrwCD}, {"Default", Family::Default}};

    const Period tenor = PeriodParserExt::parse(tenor_str);
    if (families.parse(builtin_familyName, "unknown index name : " + builtin_familyName) ==
        Family::KrwCD)
        return ext::make_shared<IborIndexExt>("KrwCD", tenor, 1, KRWCurrency(), SouthKoreaExt(),
                                              KrwCD::KrwCDConvention(tenor), KrwCD::KrwCDEOM(tenor),
                                              Actual365Fixed(), curve);
    return ext::make_shared<IborIndexExt>("Default", tenor, 1, KRWCurrency(), NullCalendar(),
                                          ModifiedFollowing, false, Actual365Fixed(), curve);
}

RelinkableHandle<YieldTermStructure> detached(const Handle<YieldTermStructure>& curve) {
    return RelinkableHandle<YieldTermStructure>(curve.empty() ? nullptr : curve.currentLink());
}

} // namespace QuantLib
