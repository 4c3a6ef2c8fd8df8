#include "curves/jsonparser.hpp"
#include "expectations.hpp"
#include "math/parameters.hpp"
#include "time/evaluationdate.hpp"

#include <ql/settings.hpp>

#include <json/reader.h>

#include <sstream>

using namespace QuantLib;
using namespace QuantLib::jsonParser;

namespace {

Json::Value json(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

Json::Value pointsAt(const std::string& first, const std::string& second) {
    return json(R"({"values": [{"value": 0.2, "tenor": ")" + first +
                R"("}, {"value": 0.3, "tenor": ")" + second + R"("}]})");
}

} // namespace

TEST(JsonParser, ReadsAQuoteByName) {
    const Json::Value market = json(R"({"rate": 0.02, "text": "x"})");
    EXPECT_EQ(make_quote("rate", market)->value(), 0.02);
    EXPECT_EQ(make_quote("missing", market)->value(), 0.0);
    EXPECT_THROW(make_quote("text", market), Json::LogicError);
}

TEST(JsonParser, BuildsAVolatilityCurveFromTheEvaluationDate) {
    const SavedSettings saved;
    setEvaluationDate(Date(15, January, 2020));
    const auto curve = make_vol_ts("", pointsAt("6M", "1Y6M"));
    EXPECT_EQ(curve->maxDate(), Date(15, July, 2021));
    EXPECT_DOUBLE_EQ(curve->blackVol(Date(15, July, 2020), 1.0), 0.2);
    EXPECT_DOUBLE_EQ(curve->blackVol(Date(15, July, 2021), 1.0), 0.3);
    EXPECT_FAILS_WITH(make_vol_ts("", pointsAt("0D", "1Y")),
                      "cannot have dates[0] <= referenceDate");
    EXPECT_FAILS_WITH(make_vol_ts("", json("{}")), "no dates given");
    EXPECT_FAILS_WITH(make_yield_ts("", pointsAt("6M", "1Y")), "do not use this");
}

TEST(JsonParser, BuildsAParameterOnTenors) {
    const Parameter parameter = *make_parameter("", pointsAt("6M", "18M"));
    EXPECT_EQ(timesOf(parameter), (std::vector<Time>{0.5, 1.5}));
    EXPECT_EQ(namesOf(parameter), (std::vector<std::string>{"6M", "18M"}));
    EXPECT_EQ(parameter(1.0), 0.3);

    const Parameter empty = *make_parameter("", json("{}"));
    EXPECT_EQ(empty.size(), 0);
    EXPECT_FAILS_WITH(empty(1.0), "times is empty");
}
