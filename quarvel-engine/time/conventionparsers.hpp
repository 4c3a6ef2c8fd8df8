// Market conventions from their names. Keywords are read in any letter case and are not trimmed.
#pragma once

#include <ql/compounding.hpp>
#include <ql/currency.hpp>
#include <ql/time/calendar.hpp>
#include <ql/time/daycounter.hpp>
#include <ql/time/frequency.hpp>

#include <string>

namespace QuantLib {

class CompoundingParser {
  public:
    static Compounding parse(const std::string& text);
    //! Fails for a value that parse does not yield.
    static std::string name(Compounding compounding);
};

class FrequencyParser {
  public:
    static Frequency parse(const std::string& text);
};

class BusinessDayConvParser {
  public:
    static BusinessDayConvention parse(const std::string& text);
    //! Fails for a value that parse does not yield.
    static std::string name(BusinessDayConvention convention);
    //! As name, with "Unknown" in place of the failure.
    static std::string to_string(BusinessDayConvention convention);
};

class DayCounterParser {
  public:
    //! Also reads the exact names of the three actual day counters.
    static DayCounter parse(const std::string& text);
};

class CurrencyParser {
  public:
    //! Reads a currency's code or its exact name.
    static Currency parse(const std::string& text);
};

class CalendarParser {
  public:
    //! Also reads a calendar's own name, and any text that contains "weekend".
    static Calendar parse(const std::string& text);
};

} // namespace QuantLib
