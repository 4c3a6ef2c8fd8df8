#pragma once

#include <ql/time/calendar.hpp>

namespace QuantLib {

//! The South Korean calendars, with lunar and substitute holidays from 2000 to 2099.
/*! The library's SouthKorea has the same name, compares equal to this one and has other
    holidays: never construct it. */
class SouthKoreaExt : public Calendar {
  public:
    enum Market : int {
        Settlement, //!< public holidays
        KRX         //!< the Korea Exchange, also closed on the year's last weekday
    };

    explicit SouthKoreaExt(Market market = KRX);

  private:
    class SettlementImpl;
    class KrxImpl;
};

} // namespace QuantLib
