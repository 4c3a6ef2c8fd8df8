#include "time/conventionparsers.hpp"

#include "time/southkorea.hpp"
#include "utilities/nametable.hpp"

#include <ql/currencies/america.hpp>
#include <ql/currencies/asia.hpp>
#include <ql/currencies/europe.hpp>
#include <ql/time/calendars/china.hpp>
#include <ql/time/calendars/japan.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/calendars/unitedkingdom.hpp>
#include <ql/time/calendars/unitedstates.hpp>
#include <ql/time/calendars/weekendsonly.hpp>
#include <ql/time/daycounters/actual360.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>
#include <ql/time/daycounters/actualactual.hpp>
#include <ql/time/daycounters/simpledaycounter.hpp>
#include <ql/time/daycounters/thirty360.hpp>

namespace QuantLib {
namespace {

const NameTable<Compounding> compoundings{
    {"Simple", Simple},
    {"Compounded", Compounded},
    {"Continuous", Continuous},
    {"SimpleThenCompounded", SimpleThenCompounded},
};

const NameTable<Frequency> frequencies{
    {"Annual", Annual},
    {"Bimonthly", Bimonthly},
    {"Biweekly", Biweekly},
    {"Daily", Daily},
    {"EveryFourthMonth", EveryFourthMonth},
    {"FourthMonth", EveryFourthMonth},
    {"EveryFourthWeek", EveryFourthWeek},
    {"Monthly", Monthly},
    {"NoFrequency", NoFrequency},
    {"Once", Once},
    {"OtherFrequency", OtherFrequency},
    {"Quarterly", Quarterly},
    {"Semiannual", Semiannual},
    {"Weekly", Weekly},
};

const NameTable<BusinessDayConvention> conventions{
    {"Following", Following},
    {"F", Following},
    {"Modified Following", ModifiedFollowing},
    {"ModifiedFollowing", ModifiedFollowing},
    {"MF", ModifiedFollowing},
    {"Preceding", Preceding},
    {"P", Preceding},
    {"Modified Preceding", ModifiedPreceding},
    {"ModifiedPreceding", ModifiedPreceding},
    {"MP", ModifiedPreceding},
    {"Unadjusted", Unadjusted},
    {"U", Unadjusted},
    {"Half-Month Modified Following", HalfMonthModifiedFollowing},
    {"HMF", HalfMonthModifiedFollowing},
};

} // namespace

Compounding CompoundingParser::parse(const std::string& text) {
    return compoundings.parse(text, "unknown compounding name");
}

std::string CompoundingParser::name(Compounding compounding) {
    return compoundings.nameOf(compounding, "compounding");
}

Frequency FrequencyParser::parse(const std::string& text) {
    return frequencies.parse(text, "unknown frequency name",
                             "daily, weekly, biweekly, everyfourthweek, monthly, bimonthly, "
                             "quarterly, everyfourthmonth, semiannual, annual, once, "
                             "nofrequency, otherfrequency");
}

BusinessDayConvention BusinessDayConvParser::parse(const std::string& text) {
    return conventions.parse(
        text, "unknown businessDayConvension : " + text,
        "modifiedfollowing, following, modifiedpreceding, preceding, unadjusted");
}

std::string BusinessDayConvParser::name(BusinessDayConvention convention) {
    return conventions.nameOf(convention, "BusinessDayConvention");
}

std::string BusinessDayConvParser::to_string(BusinessDayConvention convention) {
    return conventions.nameOf(convention).value_or("Unknown");
}

DayCounter DayCounterParser::parse(const std::string& text) {
    static const DayCounter act360 = Actual360(), act365 = Actual365Fixed(),
                            actAct = ActualActual(ActualActual::ISDA);
    static const NameTable<DayCounter> keywords{
        {"act360", act360},
        {"act/360", act360},
        {"act365f", act365},
        {"act365fix", act365},
        {"act365fixed", act365},
        {"act/365f", act365},
        {"act/365fix", act365},
        {"act/365fixed", act365},
        {"actact", actAct},
        {"act/act", actAct},
        {"simple", SimpleDayCounter()},
        {"30/360", Thirty360(Thirty360::BondBasis)},
    };
    for (const DayCounter& dayCounter : {act360, act365, actAct})
        if (text == dayCounter.name())
            return dayCounter;
    return keywords.parse(text, "unknown daycounter name",
                          "act360, act365f, actact, simple, 30/360");
}

Currency CurrencyParser::parse(const std::string& text) {
    const Currency currencies[] = {KRWCurrency(), USDCurrency(), JPYCurrency(), EURCurrency(),
                                   HKDCurrency()};
    for (const Currency& currency : currencies)
        if (upperCased(text) == currency.code() || text == currency.name())
            return currency;
    QL_FAIL("unknown currency name\navailable - krw, usd, eur, jpy, hkd");
}

Calendar CalendarParser::parse(const std::string& text) {
    if (lowerCased(text).find("weekend") != std::string::npos)
        return WeekendsOnly();

    // Built for each call: every null calendar has holidays of its own.
    const Calendar korea = SouthKoreaExt(), null = NullCalendar(), japan = Japan(),
                   china = China(China::SSE), uk = UnitedKingdom(UnitedKingdom::Settlement),
                   us = UnitedStates(UnitedStates::Settlement);
    const NameTable<Calendar> names{
        {"kr", korea},
        {"southkorea", korea},
        {korea.name(), korea},
        {"null", null},
        {"nullcalendar", null},
        {"jp", japan},
        {"japan", japan},
        {"ch", china},
        {"china", china},
        {china.name(), china},
        {"uk", uk},
        {"unitedkingdom", uk},
        {uk.name(), uk},
        {"us", us},
        {"usa", us},
        {"unitedstates", us},
        {us.name(), us},
    };
    return names.parse(text, "unknown calendar name",
                       "null, weekend, southkorea(kr), china(ch), japan(jp), unitedstates(us), "
                       "unitedkingdom(uk)");
}

} // namespace QuantLib
