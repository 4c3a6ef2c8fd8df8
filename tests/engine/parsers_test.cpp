#include "expectations.hpp"
#include "randomnumbers/randomtraitparser.hpp"
#include "time/conventionparsers.hpp"
#include "time/dateparser.hpp"
#include "time/periodparser.hpp"
#include "time/timestamp.hpp"
#include "utilities/text.hpp"

#include <regex>

using namespace QuantLib;

TEST(PeriodParser, ReadsOnePeriodAsYears) {
    EXPECT_DOUBLE_EQ(PeriodParserExt::parse_yearfrac("-3M"), -0.25);
    EXPECT_DOUBLE_EQ(PeriodParserExt::parse_yearfrac("2w"), 2.0 / 52);
    EXPECT_DOUBLE_EQ(PeriodParserExt::parse_yearfrac(Period(14, Days)), 14.0 / 365);
    EXPECT_FAILS_WITH(PeriodParserExt::parse_yearfrac("1Y6M"), "unknown 'M' unit");
    EXPECT_THROW(PeriodParserExt::parse_yearfrac("xY"), std::out_of_range);
    EXPECT_THROW(PeriodParserExt::parse_yearfrac(" 1Y"), std::bad_cast);
}

TEST(PeriodParser, TruncatesToWholeMonths) {
    const std::pair<const char*, const char*> cases[] = {
        {"89D", "2M"}, {"-89D", "-2M"}, {"10W", "2M"}, {"7M", "7M"}, {"2Y", "24M"}};
    for (const auto& [text, months] : cases) {
        const Period converted = PeriodParserExt::conv_to_month(PeriodParserExt::parse(text));
        EXPECT_EQ(PeriodParserExt::parsePeriodToStr(converted), months);
    }
}

TEST(DateParser, PrintsDatesAndConvertsFormats) {
    EXPECT_EQ(DateParserExt::dateDB(Date(5, March, 2021)), "2021-3-5");
    EXPECT_EQ(DateParserExt::dateDB_yyyyMMdd(Date(5, March, 2021)), "20210305");
    EXPECT_EQ(percentFormat("YYYYMMDD"), "%Y%m%d");
    EXPECT_EQ(percentFormat("dd/mm/yy dd"), "%d/%m/%y dd");
    EXPECT_TRUE(
        std::regex_match(timeStamp::currentDateTime(), std::regex(R"(\d{8}\.\d\d:\d\d:\d\d)")));
}

TEST(Text, ReadsAndPrintsPlainValues) {
    EXPECT_TRUE(io::to_boolean("t"));
    EXPECT_FALSE(io::to_boolean("False"));
    EXPECT_FAILS_WITH(io::to_boolean(""), "unknown boolean name\navailable - true, t, false, f");
    EXPECT_EQ(io::to_double("1.5e2"), 150.0);
    EXPECT_THROW(io::to_double("1.5x"), std::bad_cast);
    EXPECT_EQ(io::array_print(Array{1.5, 2.0}), "1.500000|2.000000|");
    EXPECT_EQ(BusinessDayConvParser::to_string(Nearest), "Unknown");
}

TEST(RandomTraitParser, ReadsBackWhatItPrints) {
    using Parser = RandomTraitParser;
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Parser::random_parse(Parser::random_to_string(RandomType(n))), RandomType(n));
    for (int n = 0; n < 6; ++n) {
        const auto type = RandomTransformType(n);
        EXPECT_EQ(Parser::transform_parse(lowerCased(Parser::transform_to_string(type))), type);
    }
    EXPECT_EQ(Parser::random_parse("crude"), RandomType::Pseudo);
    EXPECT_EQ(Parser::random_to_string(RandomType::Crude), "Pseudo");
    EXPECT_EQ(Parser::crude_to_string(CrudeRandomType(5)), "unknown");
    EXPECT_FAILS_WITH(Parser::crude_parse("Ranlux"),
                      "unknown psuedo randomtype : Ranlux\n"
                      "available - mersennetwister, knuth, ranlux3, ranlux4, lecuyer");
}
