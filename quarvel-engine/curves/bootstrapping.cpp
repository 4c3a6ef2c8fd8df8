// A zero curve from cash, swap and bond quotes under a market's conventions.
#include "curves/concretecurves.hpp"
#include "curves/piecewisecurves.hpp"
#include "termstructures/curvefunctions.hpp"
#include "time/dates.hpp"
#include "time/evaluationdate.hpp"
#include "time/periodparser.hpp"

namespace QuantLib {
namespace {

RateHelperPtr helperOf(MarketCurveRate::Type type, Rate quote, const Period& tenor,
                       const MarketConvension& market, const Date& referenceDate) {
    switch (type) {
    case MarketCurveRate::Cash:
        return depositHelper(quote, tenor, market);
    case MarketCurveRate::Swap: {
        const auto* swaps = dynamic_cast<const MarketConvension_VanillaSwap*>(&market);
        QL_REQUIRE(swaps, "MarketConvension_VanillaSwap is required");
        return swapHelper(quote, tenor, market, swaps->couponTenor.frequency(), swaps->iborIndex);
    }
    case MarketCurveRate::Bond: {
        const auto* bonds = dynamic_cast<const MarketConvension_FixedBond*>(&market);
        QL_REQUIRE(bonds, "MarketConvension_FixedBond is required");
        return parBondHelper(quote, tenor, *bonds, referenceDate);
    }
    }
    QL_FAIL("unknown rateType : " << Integer(type));
}

} // namespace

ext::shared_ptr<YieldCurveExt> YieldCurveExt::bootstrapping(
    const Date& referenceDate, const std::vector<Period>& tenors, const std::vector<Real>& quotes,
    const std::vector<MarketCurveRate::Type>& rateTypes, Interpolator1D::Type interpolator,
    Extrapolator1D::Type extrapolator, const ext::shared_ptr<MarketConvension>& convention,
    const std::vector<Period>& pillars) {
    setEvaluationDate(referenceDate);
    QL_REQUIRE(!tenors.empty(), "periods is empty");
    QL_REQUIRE(!rateTypes.empty(), "rateType is empty");
    QL_REQUIRE(!quotes.empty(), "data is empty");
    QL_REQUIRE(tenors.size() == quotes.size() && tenors.size() == rateTypes.size(),
               "peoriods, rateTypes, data must be same size");

    const MarketConvension& market = *convention;
    const auto datesOf = [&](const std::vector<Period>& periods) {
        return advanceAll(market.calendar, referenceDate, periods, market.businessDayConvention);
    };
    // Ahead of the helpers, which do not keep their dates in range.
    std::vector<Date> dates = datesOf(tenors);

    RateHelpers helpers;
    for (Size i = 0; i < tenors.size(); ++i)
        helpers.push_back(helperOf(rateTypes[i], quotes[i], tenors[i], market, referenceDate));
    const auto solved = piecewiseZeroCurve(referenceDate, helpers, market.dayCounter, interpolator);

    const bool onPillars = pillars.size() >= 2;
    if (onPillars) {
        dates = datesOf(pillars);
    } else if (interpolator == Interpolator1D::ForwardFlat) {
        // Until a quote's own pillar, which its lag puts after the tenor, the rate before holds.
        for (Size i = 0; i < dates.size(); ++i)
            dates[i] = helpers[i]->pillarDate();
    }

    std::vector<Rate> rates;
    rates.reserve(dates.size());
    for (const Date& date : dates)
        rates.push_back(QuantLib::zeroRate(*solved, date, Compounded));
    return ext::make_shared<ZeroYieldCurveExt>(
        referenceDate, onPillars ? pillars : tenors, rates, interpolator, extrapolator,
        CurveConventions{market.calendar, market.dayCounter, market.businessDayConvention,
                         Compounded});
}

ext::shared_ptr<YieldCurveExt> YieldCurveExt::bootstrapping(
    const Date& referenceDate, const std::vector<std::string>& tenorTexts,
    const std::vector<Real>& quotes, const std::vector<MarketCurveRate::Type>& rateTypes,
    Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
    const std::string& familyName, const std::vector<std::string>& pillarTexts) {
    const std::vector<Period> tenors = PeriodParserExt::parseAll(tenorTexts);
    const std::vector<Period> pillars = PeriodParserExt::parseAll(pillarTexts);
    const auto convention =
        marketConvension::getMarketConvension_index(familyName, Handle<YieldTermStructure>());
    return bootstrapping(referenceDate, tenors, quotes, rateTypes, interpolator, extrapolator,
                         convention, pillars);
}

ext::shared_ptr<YieldCurveExt>
YieldCurveExt::bootstrapping(const Date& referenceDate, const std::vector<MarketCurveRate>& rates,
                             Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                             const std::string& familyName,
                             const std::vector<std::string>& pillarTexts) {
    std::vector<std::string> tenors;
    std::vector<Real> quotes;
    std::vector<MarketCurveRate::Type> rateTypes;
    for (const auto& [tenor, quote, rateType] : rates) {
        tenors.push_back(tenor);
        quotes.push_back(quote);
        rateTypes.push_back(rateType);
    }
    return bootstrapping(referenceDate, tenors, quotes, rateTypes, interpolator, extrapolator,
                         familyName, pillarTexts);
}

} // namespace QuantLib
