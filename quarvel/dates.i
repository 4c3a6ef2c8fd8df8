// Dates, periods, period intervals and IMM dates.

%{
#include "time/dateparser.hpp"
#include "time/dates.hpp"
#include "time/periodinterval.hpp"
#include "time/periodparser.hpp"
#include "time/periods.hpp"

#include <ql/time/imm.hpp>

using QuantLib::Day;
using QuantLib::Year;

using QuantLib::Weekday, QuantLib::Sunday, QuantLib::Monday, QuantLib::Tuesday,
    QuantLib::Wednesday, QuantLib::Thursday, QuantLib::Friday, QuantLib::Saturday;

using QuantLib::Month, QuantLib::January, QuantLib::February, QuantLib::March, QuantLib::April,
    QuantLib::May, QuantLib::June, QuantLib::July, QuantLib::August, QuantLib::September,
    QuantLib::October, QuantLib::November, QuantLib::December;

using QuantLib::TimeUnit, QuantLib::Days, QuantLib::Weeks, QuantLib::Months, QuantLib::Years;

using QuantLib::Frequency, QuantLib::NoFrequency, QuantLib::Once, QuantLib::Annual,
    QuantLib::Semiannual, QuantLib::EveryFourthMonth, QuantLib::Quarterly, QuantLib::Bimonthly,
    QuantLib::Monthly, QuantLib::EveryFourthWeek, QuantLib::Biweekly, QuantLib::Weekly,
    QuantLib::Daily, QuantLib::OtherFrequency;

using QuantLib::Date;
using QuantLib::DateParserExt;
using QuantLib::IMM;
using QuantLib::Period;
using QuantLib::PeriodInterval;
using QuantLib::PeriodParserExt;
using QuantLib::WholePeriodInterval;
%}

typedef Integer Day;
typedef Integer Year;

enum Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

enum Month {
    January, February, March, April, May, June,
    July, August, September, October, November, December
};

enum TimeUnit { Days, Weeks, Months, Years };

enum Frequency {
    NoFrequency, Once, Annual, Semiannual, EveryFourthMonth, Quarterly, Bimonthly, Monthly,
    EveryFourthWeek, Biweekly, Weekly, Daily, OtherFrequency
};

class Period {
  public:
    Period();
    Period(Integer n, TimeUnit units);
    explicit Period(Frequency);

    Integer length() const;
    TimeUnit units() const;
    Frequency frequency() const;

    %extend {
        Period(const std::string& str) { return new Period(PeriodParserExt::parse(str)); }

        std::string __str__() { return shortPeriod(*$self); }
        std::string __repr__() { return "Period(\"" + shortPeriod(*$self) + "\")"; }
        Time yearFraction() { return yearFraction(*$self); }

        Period __neg__() { return multiplied(*$self, -1); }
        Period __mul__(Integer n) { return multiplied(*$self, n); }
        Period __rmul__(Integer n) { return multiplied(*$self, n); }
        bool __lt__(const Period& other) { return compare(*$self, other) < 0; }
        bool __eq__(const Period& other) { return compare(*$self, other) == 0; }
        int __cmp__(const Period& other) { return compare(*$self, other); }
    }
};

// The names and defaults here make the docstring; a call gets those of the engine's constructors.
class PeriodInterval {
  public:
    PeriodInterval();
    PeriodInterval(Period startPeriod, bool includeStartPeriod = true);
    PeriodInterval(Period startPeriod, Period endPeriod,
                   bool includeStartPeriod = true, bool includeEndPeriod = false);
    PeriodInterval(const std::string& startPeriodStr, bool includeStartPeriod = true);
    PeriodInterval(const std::string& startPeriodStr, const std::string& endPeriodStr,
                   bool includeStartPeriod = true, bool includeEndPeriod = false);

    %extend {
        std::string __str__() { return printed(*$self); }
        std::string __repr__() { return "PeriodInterval( " + printed(*$self) + " )"; }
    }
};

class WholePeriodInterval : public PeriodInterval {
  public:
    WholePeriodInterval();
};

class Date {
  public:
    Date();

    Weekday weekday() const;
    Day dayOfMonth() const;
    Day dayOfYear() const;
    Month month() const;
    Year year() const;

    static Date minDate();
    static Date maxDate();
    static Date todaysDate();
    static Date endOfMonth(const Date&);
    static bool isEndOfMonth(const Date&);
    static Date nthWeekday(Size n, Weekday, Month m, Year y);

    %extend {
        Date(BigInteger serialNumber) { return new Date(QuantLib::dateFromSerial(serialNumber)); }
        Date(int y, int m, int d) { return new Date(d, Month(m), y); }
        Date(const std::string& str) { return new Date(DateParserExt::parseISO(str)); }
        Date(const std::string& str, std::string fmt) {
            return new Date(DateParserExt::parseFormatted(str, QuantLib::percentFormat(fmt)));
        }

        static bool isLeap(Year y) { return QuantLib::isLeapYear(y); }
        static Date nextWeekday(const Date& arg1, Weekday arg2) { return nextWeekday(arg1, arg2); }

        Integer weekdayNumber() { return $self->weekday(); }
        std::string ISO() { return isoDate(*$self); }
        std::string __str__() { return isoDate(*$self); }
        std::string __repr__() {
            if (*$self == Date())
                return "Date()";
            return "Date(" + printed($self->year()) + "," + printed(int($self->month())) + "," +
                   printed($self->dayOfMonth()) + ")";
        }

        Date __add__(BigInteger days) const { return addDays(*$self, days); }
        Date __add__(const Period& arg2) const { return addPeriod(*$self, arg2); }
        Date __sub__(BigInteger days) const { return subtractDays(*$self, days); }
        Date __sub__(const Period& arg2) const { return subtractPeriod(*$self, arg2); }
        BigInteger __sub__(const Date& other) { return *$self - other; }

        bool __eq__(const Date& other) { return *$self == other; }
        bool __lt__(const Date& other) { return *$self < other; }
        int __cmp__(const Date& other) { return (*$self > other) - (*$self < other); }
        bool __nonzero__() { return *$self != Date(); }
        int __hash__() { return serialNumber(*$self); }
    }
};

// The flag takes no part in choosing a form: what the date or code chose reports a wrong flag.
%typemap(typecheck, precedence=SWIG_TYPECHECK_BOOL) bool mainCycle "$1 = 1;"

struct IMM {
    enum Month { F, G, H, J, K, M, N, Q, U, V, X, Z };

    static bool isIMMdate(const Date& d, bool mainCycle = true);
    static bool isIMMcode(const std::string& code, bool mainCycle = true);
    static std::string code(const Date& immDate);
    static Date date(const std::string& immCode, const Date& referenceDate = Date());
    static Date nextDate(const Date& d = Date(), bool mainCycle = true);
    static Date nextDate(const std::string& immCode, bool mainCycle = true,
                         const Date& referenceDate = Date());
    static std::string nextCode(const Date& d = Date(), bool mainCycle = true);
    static std::string nextCode(const std::string& immCode, bool mainCycle = true,
                                const Date& referenceDate = Date());
};

%clear bool mainCycle;

// Some parameters are declared, and so appear in messages, under the qualified name.
namespace QuantLib {
typedef ::Date Date;
}
