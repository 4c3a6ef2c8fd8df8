%{
#include "time/scheduleext.hpp"
#include "time/schedules.hpp"

using QuantLib::DateGeneration;
using QuantLib::NullCalendar;
using QuantLib::Schedule;
%}

// From Twentieth on, the published numbers are not the library's.
%typemap(check) DateGeneration::Rule { $1 = QuantLib::publishedRule($1); }

struct DateGeneration {
    enum Rule { Backward, Forward, Zero, ThirdWednesday };
    %extend {
        static const int Twentieth = 4;
        static const int TwentiethIMM = 5;
        static const int OldCDS = 6;
        static const int CDS = 7;
    }
};

class Schedule {
  public:
    Schedule(const std::vector<Date>&, const Calendar& calendar,
             BusinessDayConvention rollingConvention);

    bool isRegular(Size i) const;

    %extend {
        Schedule(const Date& effectiveDate, const Date& terminationDate, const Period& tenor,
                 const Calendar& calendar, BusinessDayConvention convention,
                 BusinessDayConvention terminationDateConvention, DateGeneration::Rule rule,
                 bool endOfMonth, const Date& firstDate = Date(),
                 const Date& nextToLastDate = Date()) {
            return new Schedule(ruleSchedule(effectiveDate, terminationDate, tenor, calendar,
                                             convention, terminationDateConvention, rule,
                                             endOfMonth, firstDate, nextToLastDate));
        }
        Schedule(Date effectiveDate, const Period& endTenor, const Period& intervalTenor,
                 const Calendar& calendar = NullCalendar(),
                 BusinessDayConvention convention = BusinessDayConvention::ModifiedFollowing,
                 DateGeneration::Rule rule = DateGeneration::Forward) {
            // Copied, because a Schedule has no virtual destructor.
            return new Schedule(QuantLib::ScheduleExt(effectiveDate, endTenor, intervalTenor,
                                                      calendar, convention, rule));
        }

        Size __len__() const { return $self->size(); }
        Date __getitem__(Integer i) { return dateAt(*$self, i); }
    }
};
