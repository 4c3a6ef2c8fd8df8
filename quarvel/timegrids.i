// Time grids. Each proxy owns its grid outright.

%{
#include "time/timegridbuilders.hpp"

using TimeGrid = QuantLib::TimeGridExt;
using QuantLib::TimeArrayGrid;
using QuantLib::TimeEqualGrid;
%}

%feature("docstring") TimeGrid::TimeGrid "
Parameters
----------
refDate : the date of time 0
maxYear : the horizon in years
frequency : custom, day, week, month, semiannual, annual, firstofmonth, firstofquarter, firstofsemiannual, firstofannual, endofmonth, endofquarter, endofsemiannual, endofannual
frequency_month : for frequency( custom )
frequency_day : for frequency( custom )
";

%rename(core_TimeGrid) TimeGrid;
class TimeGrid {
  public:
    TimeGrid();

    %rename(__len__) size;
    Size size() const;
    std::vector<Time> times() const;
    std::vector<Time> dts() const;
    std::vector<Date> dates() const;
    Date date_at(Size i) const;
    Size index(Time t) const;
    Size closestIndex(Time t) const;
    Size closestIndex_Date(const Date& d) const;
    Time closestTime(Time t) const;
    Date refDate() const;

    %extend {
        TimeGrid(const QuantLib::Date& refDate, QuantLib::Size maxYear,
                 const std::string& frequency = "custom",
                 QuantLib::Size frequency_month = 1, QuantLib::Size frequency_day = 1) {
            return new TimeGrid(class_util::build_timeGrid(refDate, maxYear, 1, frequency,
                                                           frequency_month, frequency_day));
        }

        Time __getitem__(Integer i) { return $self->timeAt(i); }
        Time dt(Integer i) const { return $self->stepAt(i); }
    }
};

%rename(core_TimeEqualGrid) TimeEqualGrid;
class TimeEqualGrid : public TimeGrid {
  public:
    TimeEqualGrid(const QuantLib::Date& refDate, QuantLib::Size maxYear, QuantLib::Size nPerYear);
};

%rename(core_TimeArrayGrid) TimeArrayGrid;
class TimeArrayGrid : public TimeGrid {
  public:
    TimeArrayGrid(const QuantLib::Date& refDate, const std::vector<Time>& times);
};
