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
// Python knows our calendar by the library's name, and its texts spell it out in full. The
// library's class is never included here, so within the wrapper the name is ours alone.
%{
namespace QuantLib {
using SouthKorea = SouthKoreaExt;
}
%}
%plain_subclass(SouthKorea, Calendar)
%plain_subclass(Japan, Calendar)
%plain_subclass(China, Calendar)
%plain_subclass(UnitedKingdom, Calendar)

%define %new_joint_calendar(MEMBERS...)
{
    using QuantLib::JointCalendar;
    return new JointCalendar(nestedValue(JointCalendar(MEMBERS, rule), MEMBERS));
}
%enddef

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
    %extend {
        JointCalendar(const Calendar& arg1, const Calendar& arg2,
                      JointCalendarRule rule = QuantLib::JoinHolidays)
        %new_joint_calendar(arg1, arg2)
        JointCalendar(const Calendar& arg1, const Calendar& arg2, const Calendar& arg3,
                      JointCalendarRule rule = QuantLib::JoinHolidays)
        %new_joint_calendar(arg1, arg2, arg3)
        JointCalendar(const Calendar& arg1, const Calendar& arg2, const Calendar& arg3,
                      const Calendar& arg4, JointCalendarRule rule = QuantLib::JoinHolidays)
        %new_joint_calendar(arg1, arg2, arg3, arg4)
    }
};

}
