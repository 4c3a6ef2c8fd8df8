%{
#include "time/calendarfactory.hpp"
#include "time/southkorea.hpp"
#include "time/usercalendar.hpp"

#include <ql/time/calendars/china.hpp>
#include <ql/time/calendars/japan.hpp>
#include <ql/time/calendars/jointcalendar.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/calendars/unitedkingdom.hpp>
#include <ql/time/calendars/unitedstates.hpp>
#include <ql/time/calendars/weekendsonly.hpp>

using QuantLib::BusinessDayConvention, QuantLib::Following, QuantLib::ModifiedFollowing,
    QuantLib::Preceding, QuantLib::ModifiedPreceding, QuantLib::Unadjusted,
    QuantLib::HalfMonthModifiedFollowing;

using QuantLib::JointCalendarRule, QuantLib::JoinHolidays, QuantLib::JoinBusinessDays;

using QuantLib::Calendar;
using VizuzOzuViz::CalendarFactory;
%}

enum BusinessDayConvention {
    Following, ModifiedFollowing, Preceding, ModifiedPreceding, Unadjusted,
    HalfMonthModifiedFollowing
};

enum JointCalendarRule { JoinHolidays, JoinBusinessDays };

class Calendar {
  protected:
    Calendar();

  public:
    std::string name();
    bool isWeekend(Weekday w);
    bool isBusinessDay(const Date&);
    bool isHoliday(const Date&);
    bool isEndOfMonth(const Date&);
    Date endOfMonth(const Date&);
    void addHoliday(const Date&);
    void removeHoliday(const Date&);
    Date adjust(const Date& d, BusinessDayConvention convention = QuantLib::Following);
    BigInteger businessDaysBetween(const Date& _from, const Date& to,
                                   bool includeFirst = true, bool includeLast = false);

    %extend {
        Calendar(std::string name) { return new Calendar(CalendarFactory::get_calendar(name)); }

        Date advance(const Date& d, Integer n, TimeUnit unit,
                     BusinessDayConvention convention = QuantLib::Following,
                     bool endOfMonth = false) {
            return advance(*$self, d, Period(n, unit), convention, endOfMonth);
        }
        Date advance(const Date& d, const Period& period,
                     BusinessDayConvention convention = QuantLib::Following,
                     bool endOfMonth = false) {
            return advance(*$self, d, period, convention, endOfMonth);
        }
        Date advance(const Date& d, const std::string period_str,
                     BusinessDayConvention convention = QuantLib::Following,
                     bool endOfMonth = false) {
            return advance(*$self, d, PeriodParserExt::parse(period_str), convention, endOfMonth);
        }
        std::vector<Date> holidayList(const Date& _from, const Date& to,
                                      bool includeWeekEnds = false) {
            return holidayList(*$self, _from, to, includeWeekEnds);
        }

        std::string __str__() { return $self->name(); }
        bool __eq__(const Calendar& other) { return *$self == other; }
        bool __ne__(const Calendar& other) { return *$self != other; }
    }
};

%plain_subclass(NullCalendar, Calendar)
%plain_subclass(WeekendsOnly, Calendar)
%rename(SouthKorea) QuantLib::SouthKoreaExt;
%plain_subclass(SouthKoreaExt, Calendar)
%plain_subclass(Japan, Calendar)
%plain_subclass(China, Calendar)
%plain_subclass(UnitedKingdom, Calendar)

namespace QuantLib {

class UnitedStates : public Calendar {
  public:
    %extend {
        UnitedStates() { return new QuantLib::UnitedStates(QuantLib::UnitedStates::Settlement); }
    }
};

class UserCalendar : public Calendar {
  public:
    UserCalendar(std::string name);
};

class JointCalendar : public Calendar {
  public:
    JointCalendar(const Calendar&, const Calendar&,
                  JointCalendarRule rule = QuantLib::JoinHolidays);
    JointCalendar(const Calendar&, const Calendar&, const Calendar&,
                  JointCalendarRule rule = QuantLib::JoinHolidays);
    JointCalendar(const Calendar&, const Calendar&, const Calendar&, const Calendar&,
                  JointCalendarRule rule = QuantLib::JoinHolidays);
};

}
