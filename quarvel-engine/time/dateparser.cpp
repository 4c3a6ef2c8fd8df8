#include "time/dateparser.hpp"

#include "utilities/text.hpp"

#include <boost/algorithm/string/replace.hpp>

#include <utility>

namespace QuantLib {
namespace {

Date fromFields(const std::string& text, Size monthAt, Size dayAt) {
    const Year year = io::to_whole_integer(text.substr(0, 4));
    const Integer month = io::to_whole_integer(text.substr(monthAt, 2));
    const Day day = io::to_whole_integer(text.substr(dayAt, 2));
    return {day, Month(month), year};
}

} // namespace

Date DateParserExt::parseISO(const std::string& text) {
    QL_REQUIRE(text.size() == 10 && text[4] == '-' && text[7] == '-', "invalid format");
    return fromFields(text, 5, 8);
}

Date DateParserExt::parseDB(const std::string& text) {
    QL_REQUIRE(text.size() == 8, "invalid format");
    return fromFields(text, 4, 6);
}

Date DateParserExt::parseFormatted(const std::string&, const std::string&) {
    QL_FAIL("do not use this");
}

std::string DateParserExt::dateDB(const Date& date) {
    return std::to_string(date.year()) + '-' + std::to_string(date.month()) + '-' +
           std::to_string(date.dayOfMonth());
}

std::string DateParserExt::dateDB_yyyyMMdd(const Date& date) {
    return std::to_string(10000 * date.year() + 100 * date.month() + date.dayOfMonth());
}

void _replace_format(std::string& format, const std::string& token,
                     const std::string& replacement) {
    boost::replace_first(format, token, replacement);
}

std::string percentFormat(std::string format) {
    constexpr std::pair<const char*, const char*> tokens[] = {
        {"YYYY", "%Y"}, {"yyyy", "%Y"}, {"YY", "%y"}, {"yy", "%y"},
        {"MM", "%m"},   {"mm", "%m"},   {"DD", "%d"}, {"dd", "%d"}};
    for (const auto& [token, replacement] : tokens)
        _replace_format(format, token, replacement);
    return format;
}

} // namespace QuantLib
