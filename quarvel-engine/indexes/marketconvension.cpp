#include "indexes/marketconvension.hpp"

#include "indexes/krwcd.hpp"
#include "time/southkorea.hpp"
#include "utilities/nametable.hpp"

#include <ql/indexes/ibor/usdlibor.hpp>
#include <ql/time/calendars/unitedstates.hpp>
#include <ql/time/daycounters/actual360.hpp>

namespace QuantLib {
namespace {

enum class Family { KrwSwaps, UsdSwaps, KoreanTreasuries, Null };

const NameTable<Family> families{
    {"IRSKRW_KRCCP", Family::KrwSwaps},
    {"IRSUSD", Family::UsdSwaps},
    {"KTB", Family::KoreanTreasuries},
    {"NULL", Family::Null},
};

Family familyOf(const std::string& name) {
    const std::optional<Family> family = families.find(name);
    QL_REQUIRE(family,
               "unknown familyname :" << name << "\n available - irskrw_krccp, irsusd(testing)");
    return *family;
}

template <class Record>
ext::shared_ptr<Record> makeRecord(const Calendar& calendar, const DayCounter& dayCounter,
                                   BusinessDayConvention convention,
                                   const std::string& familyName) {
    auto record = ext::make_shared<Record>();
    record->calendar = calendar;
    record->dayCounter = dayCounter;
    record->businessDayConvention = convention;
    record->familyname = familyName;
    return record;
}

ext::shared_ptr<MarketConvension_Index> indexRecord(const std::string& name,
                                                    const Handle<YieldTermStructure>& curve) {
    const Family family = familyOf(name);
    auto record = makeRecord<MarketConvension_Index>(
        marketConvension::get_calendar(name), marketConvension::get_daycounter(name),
        marketConvension::get_businessDayConvention(name), name);
    record->firstTenor = Period(3, Months);
    record->secondTenor = Period(family == Family::UsdSwaps ? 6 : 3, Months);
    record->fixedLegFrequency = record->secondTenor.frequency();
    if (family == Family::KrwSwaps)
        record->index = MakeIborIndexExt("KRWCD", "3m");
    else if (family == Family::UsdSwaps)
        record->index = ext::make_shared<USDLibor>(record->secondTenor, curve);
    else
        record->index = ext::make_shared<KrwCD>(record->secondTenor, curve);
    return record;
}

} // namespace

Calendar marketConvension::get_calendar(const std::string& familyName) {
    switch (familyOf(familyName)) {
    case Family::UsdSwaps:
        return UnitedStates(UnitedStates::Settlement);
    case Family::Null:
        return NullCalendar();
    default:
        return SouthKoreaExt(SouthKoreaExt::KRX);
    }
}

DayCounter marketConvension::get_daycounter(const std::string& familyName) {
    if (familyOf(familyName) == Family::UsdSwaps)
        return Actual360();
    return Actual365Fixed();
}

BusinessDayConvention marketConvension::get_businessDayConvention(const std::string& familyName) {
    familyOf(familyName); // the same for all, but the family must exist
    return ModifiedFollowing;
}

Compounding marketConvension::get_compounding(const std::string& familyName) {
    return familyOf(familyName) == Family::UsdSwaps ? Continuous : Compounded;
}

ext::shared_ptr<MarketConvension>
marketConvension::getMarketConvension_index(const std::string& familyName,
                                            const Handle<YieldTermStructure>& curve) {
    return indexRecord(familyName, curve);
}

ext::shared_ptr<MarketConvension>
marketConvension::getMarketConvension_index(const Calendar& calendar, const DayCounter& dayCounter,
                                            BusinessDayConvention convention,
                                            const std::string& familyName) {
    return makeRecord<MarketConvension_Index>(calendar, dayCounter, convention, familyName);
}

ext::shared_ptr<MarketConvension> marketConvension::getMarketConvension_vanillaswap(
    const Calendar& calendar, const DayCounter& dayCounter, BusinessDayConvention convention,
    Natural settlementDays, const Period& couponTenor, const ext::shared_ptr<Index>& index,
    const std::string& familyName) {
    auto record =
        makeRecord<MarketConvension_VanillaSwap>(calendar, dayCounter, convention, familyName);
    record->settlementDays = settlementDays;
    record->couponTenor = couponTenor;
    record->iborIndex = ext::dynamic_pointer_cast<IborIndexExt>(index);
    QL_REQUIRE(record->iborIndex, "IborIndexExt is required");
    return record;
}

ext::shared_ptr<MarketConvension> marketConvension::getMarketConvension_fixedbond(
    const Calendar& calendar, const DayCounter& dayCounter, BusinessDayConvention convention,
    Natural settlementDays, const Period& couponTenor, Compounding compounding,
    const std::string& familyName) {
    auto record =
        makeRecord<MarketConvension_FixedBond>(calendar, dayCounter, convention, familyName);
    record->settlementDays = settlementDays;
    record->couponTenor = couponTenor;
    record->compounding = compounding;
    return record;
}

MarketConvension_IndexForSg
marketConvensionForSg::getMarketConvension_index(const std::string& name, const Date&,
                                                 const Handle<YieldTermStructure>& curve) {
    const auto dot = name.find('.');
    const std::string key = upperCased(dot == std::string::npos ? name : name.substr(dot + 1));
    // The treasuries' conventions are the won market's, with an index on the caller's curve.
    return *indexRecord(key == "IRSUSD" || key == "NULL" ? key : "KTB", curve);
}

} // namespace QuantLib
