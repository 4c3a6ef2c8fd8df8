#include "time/southkorea.hpp"

#include <algorithm>
#include <array>
#include <iterator>

namespace QuantLib {
namespace {

//! A date taken apart once, which is slow with the high-resolution Date.
struct Fields {
    explicit Fields(const Date& date) : weekday(date.weekday()) {
        const auto fields = date.dateTime().date().year_month_day();
        year = fields.year;
        monthDay = 100 * fields.month + fields.day;
    }

    Weekday weekday;
    Year year;
    Integer monthDay; //!< 1225 is 25 December
};

constexpr Year firstLunarYear = 2000;

// The lunar New Year, Buddha's birthday, Chuseok and the substitute days, as month and day.
constexpr std::array<short, 10> lunarHolidays[] = {
    /* 2000 */ {204, 205, 206, 511, 911, 912, 913},
    /* 2001 */ {123, 124, 125, 930, 1001, 1002},
    /* 2002 */ {211, 212, 213, 519, 920, 921, 922},
    /* 2003 */ {131, 201, 203, 508, 910, 911, 912},
    /* 2004 */ {121, 122, 123, 526, 927, 928, 929},
    /* 2005 */ {208, 209, 210, 515, 917, 918, 919},
    /* 2006 */ {128, 130, 505, 1005, 1006, 1007},
    /* 2007 */ {217, 219, 524, 924, 925, 926},
    /* 2008 */ {206, 207, 208, 512, 913, 914, 915},
    /* 2009 */ {125, 126, 127, 502, 1002, 1003, 1004},
    /* 2010 */ {213, 215, 521, 921, 922, 923},
    /* 2011 */ {202, 203, 204, 510, 911, 912, 913},
    /* 2012 */ {122, 123, 124, 528, 929, 930, 1001},
    /* 2013 */ {209, 210, 211, 517, 918, 919, 920},
    /* 2014 */ {130, 131, 201, 506, 907, 908, 909, 910},
    /* 2015 */ {218, 219, 220, 525, 926, 927, 928, 929},
    /* 2016 */ {207, 208, 209, 210, 514, 914, 915, 916},
    /* 2017 */ {127, 128, 130, 503, 1003, 1004, 1005, 1006},
    /* 2018 */ {215, 216, 217, 507, 522, 923, 924, 925, 926},
    /* 2019 */ {204, 205, 206, 506, 512, 912, 913, 914},
    /* 2020 */ {124, 125, 126, 127, 430, 930, 1001, 1002},
    /* 2021 */ {211, 212, 213, 519, 920, 921, 922},
    /* 2022 */ {131, 201, 202, 508, 909, 910, 911, 912},
    /* 2023 */ {121, 123, 124, 526, 928, 929, 930},
    /* 2024 */ {209, 210, 211, 212, 506, 515, 916, 917, 918},
    /* 2025 */ {128, 129, 130, 505, 1005, 1006, 1007, 1008},
    /* 2026 */ {216, 217, 218, 524, 924, 925, 926},
    /* 2027 */ {205, 206, 208, 209, 513, 914, 915, 916},
    /* 2028 */ {125, 126, 127, 502, 1002, 1003, 1004, 1005},
    /* 2029 */ {212, 213, 214, 507, 520, 921, 922, 923, 924},
    /* 2030 */ {202, 203, 204, 205, 506, 509, 911, 912, 913},
    /* 2031 */ {122, 123, 124, 528, 930, 1001, 1002},
    /* 2032 */ {210, 211, 212, 516, 918, 919, 920, 921},
    /* 2033 */ {130, 131, 201, 202, 506, 907, 908, 909},
    /* 2034 */ {218, 219, 220, 221, 525, 926, 927, 928},
    /* 2035 */ {207, 208, 209, 507, 515, 915, 916, 917, 918, 919},
    /* 2036 */ {127, 128, 129, 130, 503, 1003, 1004, 1005, 1006},
    /* 2037 */ {214, 215, 216, 217, 522, 923, 924, 925},
    /* 2038 */ {203, 204, 205, 511, 912, 913, 914, 915},
    /* 2039 */ {123, 124, 125, 126, 430, 1001, 1002, 1003, 1004},
    /* 2040 */ {211, 212, 213, 214, 507, 518, 920, 921, 922},
    /* 2041 */ {131, 201, 202, 506, 507, 909, 910, 911},
    /* 2042 */ {121, 122, 123, 526, 927, 928, 929, 930},
    /* 2043 */ {209, 210, 211, 516, 916, 917, 918},
    /* 2044 */ {129, 130, 131, 201, 505, 1004, 1005, 1006},
    /* 2045 */ {216, 217, 218, 524, 924, 925, 926, 927},
    /* 2046 */ {205, 206, 207, 507, 513, 914, 915, 916, 917},
    /* 2047 */ {125, 126, 127, 128, 502, 506, 1003, 1004, 1005},
    /* 2048 */ {213, 214, 215, 520, 921, 922, 923},
    /* 2049 */ {201, 202, 203, 509, 910, 911, 912, 913},
    /* 2050 */ {122, 123, 124, 125, 528, 929, 930, 1001},
    /* 2051 */ {210, 211, 212, 213, 517, 918, 919, 920},
    /* 2052 */ {131, 201, 202, 506, 507, 906, 907, 908},
    /* 2053 */ {218, 219, 220, 525, 925, 926, 927},
    /* 2054 */ {207, 209, 515, 915, 916, 917},
    /* 2055 */ {127, 128, 129, 504, 1004, 1005, 1006},
    /* 2056 */ {214, 215, 216, 522, 923, 924, 925},
    /* 2057 */ {203, 205, 507, 511, 912, 913, 914},
    /* 2058 */ {123, 124, 125, 430, 506, 1001, 1002, 1003},
    /* 2059 */ {211, 212, 213, 519, 920, 921, 922},
    /* 2060 */ {201, 202, 203, 507, 908, 909, 910},
    /* 2061 */ {120, 121, 122, 526, 927, 928, 929},
    /* 2062 */ {208, 209, 210, 516, 916, 917, 918},
    /* 2063 */ {128, 129, 130, 505, 507, 1005, 1006, 1007},
    /* 2064 */ {216, 218, 523, 924, 925, 926},
    /* 2065 */ {204, 205, 206, 512, 914, 915, 916},
    /* 2066 */ {125, 126, 127, 501, 1002, 1003, 1004},
    /* 2067 */ {213, 214, 215, 520, 922, 923, 924},
    /* 2068 */ {202, 203, 204, 507, 509, 910, 911, 912},
    /* 2069 */ {122, 123, 124, 428, 506, 928, 929, 930},
    /* 2070 */ {210, 211, 212, 517, 918, 919, 920},
    /* 2071 */ {130, 131, 202, 507, 907, 908, 909},
    /* 2072 */ {218, 219, 220, 525, 925, 926, 927},
    /* 2073 */ {206, 207, 208, 514, 915, 916, 917},
    /* 2074 */ {126, 127, 129, 503, 507, 1004, 1005, 1006},
    /* 2075 */ {214, 215, 216, 506, 522, 923, 924, 925},
    /* 2076 */ {204, 205, 206, 510, 911, 912, 913},
    /* 2077 */ {123, 125, 430, 930, 1001, 1002},
    /* 2078 */ {211, 212, 214, 519, 919, 920, 921},
    /* 2079 */ {201, 202, 203, 508, 909, 910, 911},
    /* 2080 */ {121, 122, 123, 506, 526, 927, 928, 929},
    /* 2081 */ {208, 210, 516, 916, 917, 918},
    /* 2082 */ {128, 129, 130, 505, 1005, 1006, 1007},
    /* 2083 */ {216, 217, 218, 524, 925, 926, 927},
    /* 2084 */ {205, 207, 512, 913, 914, 915},
    /* 2085 */ {125, 126, 127, 501, 507, 1002, 1003, 1004},
    /* 2086 */ {213, 214, 215, 506, 520, 921, 922, 923},
    /* 2087 */ {202, 203, 204, 510, 910, 911, 912},
    /* 2088 */ {123, 124, 126, 428, 928, 929, 930},
    /* 2089 */ {209, 210, 211, 517, 918, 919, 920},
    /* 2090 */ {129, 130, 131, 507, 907, 908, 909},
    /* 2091 */ {217, 219, 507, 525, 926, 927, 928},
    /* 2092 */ {206, 207, 208, 513, 915, 916, 917},
    /* 2093 */ {126, 127, 128, 503, 1004, 1005, 1006},
    /* 2094 */ {214, 215, 216, 521, 923, 924, 925},
    /* 2095 */ {204, 205, 207, 511, 912, 913, 914},
    /* 2096 */ {124, 125, 126, 430, 507, 929, 930, 1001},
    /* 2097 */ {211, 212, 213, 506, 519, 919, 920, 921},
    /* 2098 */ {131, 201, 203, 508, 908, 909, 910},
    /* 2099 */ {120, 121, 122, 527, 928, 929, 930},
};

bool isLunarHoliday(const Fields& date) {
    const Integer row = date.year - firstLunarYear;
    if (row < 0 || row >= Integer(std::size(lunarHolidays)))
        return false;
    const auto& days = lunarHolidays[row];
    return std::find(days.begin(), days.end(), date.monthDay) != days.end();
}

bool isFixedHoliday(const Fields& date) {
    switch (date.monthDay) {
    case 101:  // New Year's Day
    case 301:  // Independence Movement Day
    case 501:  // Labour Day
    case 505:  // Children's Day
    case 606:  // Memorial Day
    case 815:  // Liberation Day
    case 1003: // National Foundation Day
    case 1225: // Christmas Day
        return true;
    case 405: // Arbour Day
        return date.year < 2006;
    case 717: // Constitution Day
        return date.year < 2008;
    case 1009: // Hangul Day
        return date.year > 2012;
    default:
        return false;
    }
}

//! Whether a weekday is the last one of a year in which the exchange closes on it.
bool isYearEndClosing(const Fields& date) {
    return date.year >= 2004 && date.year <= 2051 &&
           (date.monthDay == 1231 || (date.monthDay >= 1229 && date.weekday == Friday));
}

} // namespace

class SouthKoreaExt::SettlementImpl : public Calendar::WesternImpl {
  public:
    std::string name() const override { return "South-Korean settlement"; }
    bool isBusinessDay(const Date& date) const override { return isSettlementDay(Fields(date)); }
    static bool isHolidayByMoon(const Date& date) { return isLunarHoliday(Fields(date)); }

  protected:
    bool isSettlementDay(const Fields& date) const {
        return !isWeekend(date.weekday) && !isFixedHoliday(date) && !isLunarHoliday(date);
    }
};

class SouthKoreaExt::KrxImpl : public SettlementImpl {
  public:
    std::string name() const override { return "South-Korea exchange"; }
    bool isBusinessDay(const Date& date) const override {
        const Fields fields(date);
        return isSettlementDay(fields) && !isYearEndClosing(fields);
    }
};

SouthKoreaExt::SouthKoreaExt(Market market) {
    // One implementation a market, so that a holiday added to one calendar is seen by all.
    static const ext::shared_ptr<Impl> markets[] = {ext::make_shared<SettlementImpl>(),
                                                    ext::make_shared<KrxImpl>()};
    QL_REQUIRE(market == Settlement || market == KRX, "unknown market");
    impl_ = markets[market];
}

} // namespace QuantLib
