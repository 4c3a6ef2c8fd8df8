#pragma once

#include <ql/time/date.hpp>

#include <string>

namespace QuantLib {

//! Dates to and from text. Stricter than the library's parser, which ignores stray characters.
class DateParserExt {
  public:
    //! Reads "2021-03-05".
    static Date parseISO(const std::string& text);
    //! Reads "20210305".
    static Date parseDB(const std::string& text);
    //! Withdrawn: always fails.
    static Date parseFormatted(const std::string& text, const std::string& format);

    //! "2021-3-5"
    static std::string dateDB(const Date& date);
    //! "20210305"
    static std::string dateDB_yyyyMMdd(const Date& date);
};

//! Replaces the first occurrence of the token, if there is one.
void _replace_format(std::string& format, const std::string& token, const std::string& replacement);

//! Turns a format such as "DD/MM/YYYY" into the notation of parseFormatted, "%d/%m/%Y".
std::string percentFormat(std::string format);

} // namespace QuantLib
