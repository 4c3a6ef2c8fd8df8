#pragma once

#include <ql/time/calendar.hpp>

#include <string>
#include <utility>

namespace QuantLib {

//! A calendar with a Saturday and Sunday weekend and only the holidays that its user adds.
/*! Its copies share those holidays; another calendar of the same name does not. */
class UserCalendar : public Calendar {
  public:
    explicit UserCalendar(std::string name) {
        impl_ = ext::make_shared<SettlementImpl>(std::move(name));
    }

  private:
    class SettlementImpl : public Calendar::WesternImpl {
      public:
        explicit SettlementImpl(std::string name) : name_(std::move(name)) {}
        std::string name() const override { return name_; }
        bool isBusinessDay(const Date& date) const override { return !isWeekend(date.weekday()); }

      private:
        std::string name_;
    };
};

} // namespace QuantLib
