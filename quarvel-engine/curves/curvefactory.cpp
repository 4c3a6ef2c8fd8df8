#include "curves/curvefactory.hpp"

#include "curves/piecewisecurves.hpp"
#include "time/periodparser.hpp"
#include "utilities/text.hpp"

using namespace QuantLib;

namespace VizuzOzuViz {
namespace {

void requireSameCounts(Size tenors, Size rateTypes, Size quotes) {
    QL_REQUIRE(tenors == rateTypes, "tenors num is not equal to rateTypes num");
    QL_REQUIRE(tenors == quotes, "rateTypes num is not equal to quotes num");
}

MarketConvension_IndexForSg marketOf(const std::string& familyName, const Date& referenceDate) {
    return marketConvensionForSg::getMarketConvension_index(familyName, referenceDate,
                                                            Handle<YieldTermStructure>());
}

} // namespace

ext::shared_ptr<YieldCurveExt> YieldCurveFactory::bootstrapping_generic(
    const Date& refDate, const Texts& tenors_str, const Texts& rateTypes, const Quotes& quotes,
    Interpolator1D::Type interpolatorID, const ExtrapolationPtr& extrapolation,
    const ext::shared_ptr<MarketConvension>& mc) {
    requireSameCounts(tenors_str.size(), rateTypes.size(), quotes.size());
    Periods tenors;
    std::vector<MarketCurveRate::Type> types;
    for (Size i = 0; i < quotes.size(); ++i) {
        tenors.push_back(PeriodParserExt::parse(tenors_str[i]));
        types.push_back(MarketCurveRate::parse(rateTypes[i]));
    }
    auto curve = YieldCurveExt::bootstrapping(refDate, tenors, quotes, types, interpolatorID,
                                              extrapolation->type(), mc);
    curve->set_extrapolation(extrapolation->clone());
    return curve;
}

ext::shared_ptr<YieldCurveExt> YieldCurveFactory::bootstrapping_ccp(
    const Date& refDate, const Texts& tenors_str, const Texts& rateTypes, const Quotes& quotes,
    Interpolator1D::Type interpolatorID, const ExtrapolationPtr& extrapolation,
    const std::string& familyname, bool forSettlement) {
    requireSameCounts(tenors_str.size(), rateTypes.size(), quotes.size());
    std::vector<MarketCurveRate> rates;
    for (Size i = 0; i < quotes.size(); ++i)
        rates.emplace_back(tenors_str[i], quotes[i], MarketCurveRate::parse(rateTypes[i]));
    auto curve = YieldCurveExt::bootstrapping_ccp(refDate, rates, interpolatorID,
                                                  extrapolation->type(), familyname, forSettlement);
    curve->set_extrapolation(extrapolation->clone());
    curve->enableExtrapolation();
    return curve;
}

ext::shared_ptr<YieldCurveExt> YieldCurveFactory::bootstrapping_ccp(
    const Date& refDate, const Periods& tenors, const Texts& rateTypes, const Quotes& quotes,
    const std::string& interpolatorName, const ExtrapolationPtr& extrapolation,
    const std::string& familyname, bool forSettlement) {
    Texts texts;
    for (const Period& tenor : tenors)
        texts.push_back(PeriodParserExt::parsePeriodToStr(tenor));
    return bootstrapping_ccp(refDate, texts, rateTypes, quotes,
                             Interpolator1D::parse(interpolatorName), extrapolation, familyname,
                             forSettlement);
}

ext::shared_ptr<YieldTermStructure> YieldCurveFactory::piecewise_yield_curve(
    const Date& referenceDate, const RateHelpers& helpers, const std::string& traitsID,
    const std::string& interpolatorID, const std::string& familyName,
    const ExtrapolationPtr& extrapolation) {
    const DayCounter dayCounter = marketOf(familyName, referenceDate).dayCounter;
    auto curve = namedPiecewiseCurve(referenceDate, helpers, dayCounter, traitsID, interpolatorID);
    extensionOf(curve)->set_extrapolation(extrapolation);
    return curve;
}

ext::shared_ptr<YieldTermStructure> YieldCurveFactory::piecewise_yield_curve2(
    const Date& referenceDate, const Periods& tenors, const Texts& rateTypes, const Quotes& quotes,
    const std::string& traitsID, const std::string& interpolatorID, const std::string& familyName,
    const ExtrapolationPtr& extrapolation) {
    QL_REQUIRE(!tenors.empty(), "tenor is empty");
    QL_REQUIRE(!rateTypes.empty(), "rateType is empty");
    QL_REQUIRE(!quotes.empty(), "quote is empty");
    QL_REQUIRE(tenors.size() == quotes.size() && tenors.size() == rateTypes.size(),
               "tenors, rateTypes, quotes must be same size");

    const MarketConvension_IndexForSg market = marketOf(familyName, referenceDate);
    RateHelpers helpers;
    for (Size i = 0; i < tenors.size(); ++i) {
        const std::string type = upperCased(rateTypes[i]);
        QL_REQUIRE(type == "CASH" || type == "SWAP", "unknown rateType : " << rateTypes[i]);
        helpers.push_back(type == "CASH" ? depositHelper(quotes[i], tenors[i], market)
                                         : swapHelper(quotes[i], tenors[i], market,
                                                      market.fixedLegFrequency, market.index));
    }
    return piecewise_yield_curve(referenceDate, helpers, traitsID, interpolatorID, familyName,
                                 extrapolation);
}

} // namespace VizuzOzuViz
