#pragma once

#include "time/conventionparsers.hpp"

namespace VizuzOzuViz {

class CalendarFactory {
  public:
    static QuantLib::Calendar get_calendar(const std::string& name) {
        return QuantLib::CalendarParser::parse(name);
    }
};

} // namespace VizuzOzuViz
