#include "curves/yieldcurve.hpp"

#include "indexes/marketconvension.hpp"
#include "math/interestrates.hpp"
#include "math/interpolators.hpp"
#include "termstructures/zerocurve.hpp"
#include "time/conventionparsers.hpp"
#include "time/dates.hpp"
#include "time/periodparser.hpp"

#include <json/value.h>

namespace QuantLib {
namespace {

constexpr auto notSmithWilson = "curve's extrapolation trait must be smithwilson";

//! How the refusal of other data begins, when a curve builds itself and when it is built from.
constexpr auto ownRefusal = "zero or discount only (", copyRefusal = "zero or discount only(";

//! The first thing that a definition is refused for, ahead of its tenors and its family.
void requireOneDatumEach(Size pillars, const std::vector<Real>& data) {
    QL_REQUIRE(pillars == data.size(), "periods size is not same data size");
    QL_REQUIRE(pillars > 0, "periods is empty");
}

std::vector<Period> periodsOf(const std::vector<std::string>& tenors,
                              const std::vector<Real>& data) {
    requireOneDatumEach(tenors.size(), data);
    return PeriodParserExt::parseAll(tenors);
}

CurveConventions conventionsOf(const std::string& familyName, const std::vector<Period>& periods,
                               const std::vector<Real>& data) {
    requireOneDatumEach(periods.size(), data);
    return CurveConventions::of(familyName);
}

} // namespace

CurveConventions CurveConventions::of(const std::string& familyName) {
    return {marketConvension::get_calendar(familyName),
            marketConvension::get_daycounter(familyName),
            marketConvension::get_businessDayConvention(familyName),
            marketConvension::get_compounding(familyName), familyName};
}

YieldCurveExt::YieldCurveExt(const Date& referenceDate, CurveType curveType,
                             std::vector<Period> periods, std::vector<Real> data,
                             Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                             CurveConventions conventions)
: definitionDate_(referenceDate), curveType_(curveType), periods_(std::move(periods)),
  data_(std::move(data)), interpolator_(interpolator), extrapolator_(extrapolator),
  conventions_(std::move(conventions)) {
    requireOneDatumEach(periods_.size(), data_);
    if (periods_.front().length() != 0) {
        periods_.insert(periods_.begin(), Period(0, Days));
        data_.insert(data_.begin(), data_.front());
    }
    build_this_yield_ts();
    enableExtrapolation();
}

YieldCurveExt::YieldCurveExt(const Date& referenceDate, CurveType curveType,
                             const std::vector<Period>& periods, const std::vector<Real>& data,
                             Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                             const std::string& familyName)
: YieldCurveExt(referenceDate, curveType, periods, data, interpolator, extrapolator,
                conventionsOf(familyName, periods, data)) {}

YieldCurveExt::YieldCurveExt(const Date& referenceDate, CurveType curveType,
                             const std::vector<std::string>& tenors, const std::vector<Real>& data,
                             Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                             const std::string& familyName)
: YieldCurveExt(referenceDate, curveType, periodsOf(tenors, data), data, interpolator, extrapolator,
                familyName) {}

YieldCurveExt::YieldCurveExt(const Date& referenceDate, CurveType curveType,
                             const std::vector<std::string>& tenors, const std::vector<Real>& data,
                             Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                             const Calendar& calendar, const DayCounter& dayCounter,
                             BusinessDayConvention convention, Compounding compounding)
: YieldCurveExt(referenceDate, curveType, periodsOf(tenors, data), data, interpolator, extrapolator,
                CurveConventions{calendar, dayCounter, convention, compounding}) {}

YieldCurveExt::YieldCurveExt(const Date& referenceDate) : definitionDate_(referenceDate) {
    conventions_.familyName.clear();
}

const Period& YieldCurveExt::last_period() const {
    QL_REQUIRE(!periods_.empty(), "periods is empty");
    return periods_.back();
}

Date YieldCurveExt::rolled(const Date& date, const Period& period) const {
    return advance(conventions_.calendar, date, period, businessDayConvention());
}

Date YieldCurveExt::dateFromPeriod(const Period& period) const {
    return rolled(periodBaseDate_ != Date() ? periodBaseDate_ : definitionDate_, period);
}

Json::Value YieldCurveExt::json() const {
    Json::Value values;
    for (Size i = 0; i < periods_.size(); ++i) {
        Json::Value& pillar = values.append(Json::objectValue);
        pillar["tenor"] = PeriodParserExt::parsePeriodToStr(periods_[i]);
        pillar["date_serial"] = Json::Int(serialNumber(rolled(definitionDate_, periods_[i])));
        pillar["rate"] = data_.at(i);
    }
    Json::Value definition;
    definition["interpolation"] = Json::Int(interpolator_);
    definition["values"] = values;
    definition["ref_date_serial"] = Json::Int(serialNumber(definitionDate_));
    definition["daycounter"] = dayCounter().name();
    definition["calendar"] = calendar().name();
    definition["businessdayconvention"] = BusinessDayConvParser::to_string(businessDayConvention());
    definition["family"] = conventions_.familyName;
    return definition;
}

void YieldCurveExt::set_data(const std::vector<Real>& values) {
    replaceData(values, curveType_, compounding());
}

void YieldCurveExt::set_annual_zero_rates(const std::vector<Rate>& rates) {
    replaceData(rates, ZeroRates, Compounded);
}

void YieldCurveExt::replaceData(const std::vector<Real>& values, CurveType curveType,
                                Compounding compounding) {
    QL_REQUIRE(values.size() == data_.size(), "data size is not same");
    YieldCurveExt trial = *this;
    trial.data_ = values;
    trial.curveType_ = curveType;
    trial.conventions_.compounding = compounding;

    inner_ = build_yield_curve(trial);
    data_.swap(trial.data_);
    curveType_ = curveType;
    conventions_.compounding = compounding;
    notifyObservers();
}

void YieldCurveExt::initialize() {
    definitionDate_ = Date();
    periods_.clear();
    data_.clear();
    interpolator_ = Interpolator1D::Linear;
    conventions_.familyName = "DEFAULT";
}

void YieldCurveExt::build_this_yield_ts(const std::vector<Date>& dates) {
    inner_ = build(dates, ownRefusal, makeExtrapolation(extrapolator_));
}

ext::shared_ptr<YieldTermStructure>
YieldCurveExt::_build_yield_curve(const YieldCurveExt& curve, const std::vector<Date>& dates) {
    return curve.build(dates, copyRefusal, makeExtrapolation(curve.extrapolator_));
}

ext::shared_ptr<YieldTermStructure> YieldCurveExt::build_yield_curve(const YieldCurveExt& curve) {
    return curve.build({}, copyRefusal, curve.extrapolation()->clone());
}

std::vector<Date> YieldCurveExt::datesOfPeriods() const {
    QL_REQUIRE(!periods_.empty(), "periods is empty");
    std::vector<Date> dates;
    for (const Period& period : periods_) {
        // The reference date is a pillar even if it is a holiday.
        const bool atReference = dates.empty() && period.length() == 0;
        dates.push_back(atReference ? definitionDate_ : rolled(definitionDate_, period));
    }
    return dates;
}

std::vector<Rate> YieldCurveExt::zeroRatesAt(const std::vector<Date>& dates,
                                             const char* refusal) const {
    if (curveType_ == ZeroRates)
        return data_;
    QL_REQUIRE(curveType_ == DiscountFactors,
               refusal << (curveType_ == ForwardRates ? "forward" : "swap")
                       << ") : " << Integer(curveType_) << ", data[0] : " << data_.at(0));
    QL_REQUIRE(data_.size() == dates.size(), "dates/data count mismatch");

    // A discount factor at the reference date implies no rate, so that pillar takes the next one's.
    const Size first = dates.front() == definitionDate_ ? 1 : 0;
    std::vector<Rate> rates(dates.size());
    for (Size i = first; i < dates.size(); ++i) {
        QL_REQUIRE(data_[i] != 0.0, "discount factor at " << isoDate(dates[i]) << " is zero");
        rates[i] = impliedRate(1.0 / data_[i], dayCounter(), compounding(), Annual,
                               dayCounter().yearFraction(definitionDate_, dates[i]));
    }
    if (first < rates.size())
        rates.front() = rates[first];
    return rates;
}

ext::shared_ptr<YieldTermStructure>
YieldCurveExt::build(std::vector<Date> dates, const char* refusal,
                     const ext::shared_ptr<Extrapolation>& tail) const {
    if (dates.empty())
        dates = datesOfPeriods();
    const std::vector<Rate> rates = zeroRatesAt(dates, refusal);
    return withInterpolator(
        interpolator_, [&](auto interpolator) -> ext::shared_ptr<YieldTermStructure> {
            using Curve = InterpolatedZeroCurveExt<decltype(interpolator)>;
            ext::shared_ptr<Curve> curve(new Curve(definitionDate_, dates, rates, dayCounter(),
                                                   calendar(), {}, {}, interpolator, tail,
                                                   compounding(), Annual));
            curve->set_extrapolation(tail);
            return curve;
        });
}

void YieldCurveExt::set_extrapolation(const ext::shared_ptr<Extrapolation>& extrapolation) {
    extensionOf(inner_)->set_extrapolation(extrapolation);
    notifyObservers();
}

void YieldCurveExt::set_smithwilson_parameter(Real alpha, Rate ufr) {
    QL_REQUIRE(extrapolator_ == Extrapolator1D::SmithWilson, notSmithWilson);
    set_extrapolation(ext::make_shared<SmithWilsonExtrapolation>(alpha, ufr));
}

const SmithWilsonExtrapolation& YieldCurveExt::smithWilson() const {
    const auto* installed = dynamic_cast<const SmithWilsonExtrapolation*>(extrapolation().get());
    QL_REQUIRE(installed, notSmithWilson);
    return *installed;
}

} // namespace QuantLib
