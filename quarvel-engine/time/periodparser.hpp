#pragma once

#include <ql/time/period.hpp>

#include <string>
#include <utility>
#include <vector>

namespace QuantLib {

//! Periods to and from text. Stricter than the library's parser, which reads "1.5Y" as 1Y.
class PeriodParserExt {
  public:
    //! Reads "3M", "1Y6M" or "1Y_6M"; the pieces are added.
    static Period parse(const std::string& text);
    static std::vector<Period> parseAll(const std::vector<std::string>& texts);
    //! Reads the first two periods of a text such as "1Y_6M".
    static std::pair<Period, Period> parsePair(const std::string& text);

    //! One period in years, at 12 months, 52 weeks or 365 days a year.
    static Time parse_yearfrac(const std::string& text);
    static Time parse_yearfrac(const Period& period);

    //! The length and the unit letter, unfolded: "18M".
    static std::string parsePeriodToStr(const Period& period);

    //! Whole months, truncated, at 4 weeks or 30 days a month.
    static Period conv_to_month(const Period& period);
};

} // namespace QuantLib
