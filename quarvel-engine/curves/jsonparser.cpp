#include "curves/jsonparser.hpp"

#include "math/parameters.hpp"
#include "termstructures/blackvariancecurve.hpp"
#include "time/dates.hpp"
#include "time/evaluationdate.hpp"
#include "time/periodparser.hpp"

#include <ql/quotes/simplequote.hpp>
#include <ql/time/daycounters/actualactual.hpp>

namespace QuantLib::jsonParser {
namespace {

struct Points {
    std::vector<std::string> tenors;
    std::vector<Real> values;
};

Points pointsOf(const Json::Value& value) {
    const Json::Value& items = value["values"];
    Points points;
    for (Json::ArrayIndex i = 0; i < items.size(); ++i) {
        points.tenors.push_back(items[i]["tenor"].asString());
        points.values.push_back(items[i]["value"].asDouble());
    }
    return points;
}

Points curvePointsOf(const Json::Value& value) {
    // It chooses nothing, but must be a text if it is there.
    value["interpolation"].asString();
    return pointsOf(value);
}

} // namespace

ext::shared_ptr<Quote> make_quote(const std::string& name, const Json::Value& value) {
    return ext::make_shared<SimpleQuote>(value[name].asDouble());
}

ext::shared_ptr<YieldTermStructure> make_yield_ts(const std::string&, const Json::Value& value) {
    curvePointsOf(value);
    QL_FAIL("do not use this");
}

ext::shared_ptr<BlackVolTermStructure> make_vol_ts(const std::string&, const Json::Value& value) {
    const auto [tenors, volatilities] = curvePointsOf(value);
    const Date today = evaluationDate();
    std::vector<Date> dates;
    dates.reserve(tenors.size());
    for (const std::string& tenor : tenors)
        dates.push_back(addPeriod(today, PeriodParserExt::parse(tenor)));
    return ext::make_shared<BlackVarianceCurveExt>(
        today, dates, volatilities, ActualActual(ActualActual::ISMA), "Linear", true);
}

ext::shared_ptr<Parameter> make_parameter(const std::string&, const Json::Value& value) {
    const auto [tenors, values] = pointsOf(value);
    if (tenors.empty())
        return ext::make_shared<PiecewiseConstantParameter2>(std::vector<Time>(), NoConstraint());
    return ext::make_shared<Parameter>(deterministicParameter(tenors, values));
}

} // namespace QuantLib::jsonParser
