#pragma once

#include "curves/marketcurverate.hpp"
#include "termstructures/yieldtermstructure.hpp"

#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace QuantLib {

struct MarketConvension;

//! How a curve rolls its pillar dates and reads its rates, whose frequency is always annual.
struct CurveConventions {
    static CurveConventions of(const std::string& familyName);

    Calendar calendar = NullCalendar();
    DayCounter dayCounter = Actual365Fixed();
    BusinessDayConvention businessDayConvention = ModifiedFollowing;
    Compounding compounding = Compounded;
    std::string familyName = "custom";
};

//! A curve that keeps its definition, and so can be rebuilt at another date or on other data.
/*! It answers through an inner curve built from the definition. Copies share that curve, and its
    extrapolation, until one of them rebuilds. */
class YieldCurveExt : public YieldTermStructure, public YieldTermStructureExt {
  public:
    //! What the data are. Only zero rates and discount factors can be built.
    enum CurveType : int { ZeroRates, ForwardRates, DiscountFactors, SwapRates };

    //! Unless the first period is empty, a pillar at the reference date repeats the first datum.
    YieldCurveExt(const Date& referenceDate, CurveType curveType, std::vector<Period> periods,
                  std::vector<Real> data, Interpolator1D::Type interpolator,
                  Extrapolator1D::Type extrapolator, CurveConventions conventions);
    YieldCurveExt(const Date& referenceDate, CurveType curveType,
                  const std::vector<Period>& periods, const std::vector<Real>& data,
                  Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                  const std::string& familyName);
    YieldCurveExt(const Date& referenceDate, CurveType curveType,
                  const std::vector<std::string>& tenors, const std::vector<Real>& data,
                  Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                  const std::string& familyName);
    YieldCurveExt(const Date& referenceDate, CurveType curveType,
                  const std::vector<std::string>& tenors, const std::vector<Real>& data,
                  Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                  const Calendar& calendar, const DayCounter& dayCounter,
                  BusinessDayConvention convention, Compounding compounding);
    //! An empty definition, not built.
    explicit YieldCurveExt(const Date& referenceDate);

    //! \name The definition
    //@{
    Calendar calendar() const override { return conventions_.calendar; }
    DayCounter dayCounter() const override { return conventions_.dayCounter; }
    BusinessDayConvention businessDayConvention() const {
        return conventions_.businessDayConvention;
    }
    Compounding compounding() const { return conventions_.compounding; }
    const CurveConventions& conventions() const { return conventions_; }
    Interpolator1D::Type interpolatorType() const { return interpolator_; }
    Extrapolator1D::Type extrapolatorType() const { return extrapolator_; }
    const std::vector<Period>& periods() const { return periods_; }
    const std::vector<Real>& data() const { return data_; }
    const Period& last_period() const;
    Date dateFromPeriod(const Period& period) const;
    Json::Value json() const;

    //! Does not rebuild: the curve answers for the old date until something does.
    void set_refdate(const Date& date) { definitionDate_ = date; }
    //! Rebuilds, and changes nothing if that fails.
    void set_data(const std::vector<Real>& values);
    //! As set_data, with annually compounded zero rates in place of whatever the data were.
    void set_annual_zero_rates(const std::vector<Rate>& rates);
    //! Forgets the date, the pillars, the interpolator and the family, but not the inner curve.
    void initialize();
    //@}

    //! \name Building
    /*! On the given pillar dates or, without any, on those of the periods. */
    //@{
    void build_this_yield_ts(const std::vector<Date>& dates = {});
    static ext::shared_ptr<YieldTermStructure> _build_yield_curve(const YieldCurveExt& curve,
                                                                  const std::vector<Date>& dates);
    //! Keeps the parameters of the extrapolation that the curve has now.
    static ext::shared_ptr<YieldTermStructure> build_yield_curve(const YieldCurveExt& curve);
    //@}

    //! \name Bootstrapping
    //@{
    //! Annually compounded zero rates at the quotes' tenors or, given two or more, at the pillars.
    /*! Sets the evaluation date to the reference date, and leaves it there. */
    static ext::shared_ptr<YieldCurveExt>
    bootstrapping(const Date& referenceDate, const std::vector<Period>& tenors,
                  const std::vector<Real>& quotes,
                  const std::vector<MarketCurveRate::Type>& rateTypes,
                  Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                  const ext::shared_ptr<MarketConvension>& convention,
                  const std::vector<Period>& pillars = {});

    //! As above, for cash quotes only: a family has no conventions for swaps or bonds.
    static ext::shared_ptr<YieldCurveExt>
    bootstrapping(const Date& referenceDate, const std::vector<std::string>& tenorTexts,
                  const std::vector<Real>& quotes,
                  const std::vector<MarketCurveRate::Type>& rateTypes,
                  Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                  const std::string& familyName, const std::vector<std::string>& pillarTexts = {});
    static ext::shared_ptr<YieldCurveExt>
    bootstrapping(const Date& referenceDate, const std::vector<MarketCurveRate>& rates,
                  Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                  const std::string& familyName, const std::vector<std::string>& pillarTexts = {});

    //! The clearing house's quarterly curve; for settlement it starts on the next business day.
    /*! The last argument is not used. */
    static ext::shared_ptr<YieldCurveExt>
    bootstrapping_ccp(const Date& referenceDate, const std::vector<MarketCurveRate>& rates,
                      Interpolator1D::Type interpolator, Extrapolator1D::Type extrapolator,
                      const std::string& familyName, bool forSettlement,
                      const std::vector<std::string>& = {});
    //@}

    //! \name The inner curve
    //@{
    const Date& referenceDate() const override { return inner_->referenceDate(); }
    Date maxDate() const override { return inner_->maxDate(); }
    std::vector<Date> pillarDates() const override { return extensionOf(inner_)->pillarDates(); }
    std::vector<Time> pillarTimes() const override { return extensionOf(inner_)->pillarTimes(); }
    std::vector<Real> pillarValues() const override { return extensionOf(inner_)->pillarValues(); }

    const ext::shared_ptr<Extrapolation>& extrapolation() const override {
        return extensionOf(inner_)->extrapolation();
    }
    void set_extrapolation(const ext::shared_ptr<Extrapolation>& extrapolation) override;
    void set_smithwilson_parameter(Real alpha, Rate ufr);
    Real smithwilson_alpha() const { return smithWilson().alpha(); }
    Rate smithwilson_ufr() const { return smithWilson().ufr(); }
    //@}

  protected:
    DiscountFactor discountImpl(Time t) const override { return inner_->discount(t); }

    Date definitionDate_;
    Date periodBaseDate_; //!< if not null, dateFromPeriod counts from it and not from the above
    CurveType curveType_ = ZeroRates;
    std::vector<Period> periods_;
    std::vector<Real> data_;
    std::vector<MarketCurveRate::Type> rateTypes_;
    Interpolator1D::Type interpolator_ = Interpolator1D::ForwardFlat;
    Extrapolator1D::Type extrapolator_ = Extrapolator1D::FlatForward;
    CurveConventions conventions_;
    ext::shared_ptr<YieldTermStructure> inner_;

  private:
    Date rolled(const Date& date, const Period& period) const;
    std::vector<Date> datesOfPeriods() const;
    std::vector<Rate> zeroRatesAt(const std::vector<Date>& dates, const char* refusal) const;
    ext::shared_ptr<YieldTermStructure> build(std::vector<Date> dates, const char* refusal,
                                              const ext::shared_ptr<Extrapolation>& tail) const;
    void replaceData(const std::vector<Real>& values, CurveType curveType, Compounding compounding);
    const SmithWilsonExtrapolation& smithWilson() const;
};

} // namespace QuantLib
