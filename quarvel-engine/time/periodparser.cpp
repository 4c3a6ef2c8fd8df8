#include "time/periodparser.hpp"

#include "time/periods.hpp"
#include "utilities/text.hpp"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace QuantLib {
namespace {

// Both cases of each unit's letter, in the order of TimeUnit.
constexpr std::string_view unitLetters = "DdWwMmYy";

//! The unit of a text that holds a single period.
TimeUnit unitsOf(const std::string& text) {
    QL_REQUIRE(text.size() >= 2, "single period require a string of at least 2 characters");
    QL_REQUIRE(text.find_first_of(unitLetters) == text.size() - 1,
               "unknown '" << text.back() << "' unit");
    return TimeUnit(unitLetters.find(text.back()) / 2);
}

bool hasNumber(const std::string& text) {
    return text.find_first_of("-+0123456789") != std::string::npos;
}

Integer lengthOf(const std::string& text) {
    return io::to_whole_integer(text.substr(0, text.size() - 1));
}

Period parseOne(const std::string& text) {
    const TimeUnit units = unitsOf(text);
    QL_REQUIRE(hasNumber(text), "no numbers of " << units << " provided");
    try {
        return {lengthOf(text), units};
    } catch (const std::bad_cast& error) {
        QL_FAIL("unable to parse the number of units of " << units << " in '" << text
                                                          << "'. Error:" << error.what());
    }
}

} // namespace

Period PeriodParserExt::parse(const std::string& text) {
    if (text.find('_') != std::string::npos) {
        const auto [first, second] = parsePair(text);
        return added(first, second);
    }
    QL_REQUIRE(text.size() >= 2, "period string length must be at least 2");

    std::vector<std::string> pieces;
    for (Size start = 0; start < text.size(); start += pieces.back().size()) {
        const Size letter = text.find_first_of(unitLetters, start);
        QL_REQUIRE(letter != std::string::npos && pieces.size() + 1 < text.size(),
                   "unknown '" << text << "' unit");
        pieces.push_back(text.substr(start, letter + 1 - start));
    }

    Period sum = parseOne(pieces.front());
    for (Size i = 1; i < pieces.size(); ++i)
        sum = added(sum, parseOne(pieces[i]));
    return sum;
}

std::vector<Period> PeriodParserExt::parseAll(const std::vector<std::string>& texts) {
    std::vector<Period> periods;
    periods.reserve(texts.size());
    for (const std::string& text : texts)
        periods.push_back(parse(text));
    return periods;
}

std::pair<Period, Period> PeriodParserExt::parsePair(const std::string& text) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, boost::is_any_of("_"));
    QL_REQUIRE(pieces.size() >= 2, "two periods joined by '_' are required : " << text);
    return {parse(pieces[0]), parse(pieces[1])};
}

Time PeriodParserExt::parse_yearfrac(const std::string& text) {
    const TimeUnit units = unitsOf(text);
    if (!hasNumber(text))
        throw std::out_of_range("no number in period '" + text + "'");
    return parse_yearfrac(Period(lengthOf(text), units));
}

Time PeriodParserExt::parse_yearfrac(const Period& period) {
    return period.length() * yearFraction(Period(1, period.units()));
}

std::string PeriodParserExt::parsePeriodToStr(const Period& period) {
    return std::to_string(period.length()) + unitLetters[2 * Size(checkedUnits(period.units()))];
}

Period PeriodParserExt::conv_to_month(const Period& period) {
    switch (period.units()) {
    case Days:
        return {period.length() / 30, Months};
    case Weeks:
        return {period.length() / 4, Months};
    case Months:
        return period;
    case Years:
        return multiplied(Period(period.length(), Months), 12);
    default:
        QL_FAIL("convert to month period is not supported");
    }
}

} // namespace QuantLib
