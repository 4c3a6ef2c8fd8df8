#pragma once

#include "indexes/iborindex.hpp"

#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include <string>

namespace QuantLib {

//! The conventions under which a market quotes. The variants are told apart by their dynamic type.
struct MarketConvension {
    virtual ~MarketConvension() = default;

    Calendar calendar = NullCalendar();
    DayCounter dayCounter = Actual365Fixed();
    BusinessDayConvention businessDayConvention = ModifiedFollowing;
    std::string familyname = "dummy";
};

struct MarketConvension_Index : MarketConvension {
    Period firstTenor, secondTenor;
    Frequency fixedLegFrequency = Once;
    ext::shared_ptr<IborIndex> index;
};

struct MarketConvension_VanillaSwap : MarketConvension {
    Natural settlementDays = 1;
    Period couponTenor{3, Months}; //!< of the fixed leg
    std::string secondName = "dummy";
    ext::shared_ptr<IborIndexExt> iborIndex;
};

struct MarketConvension_FixedBond : MarketConvension {
    Natural settlementDays = 1;
    Period couponTenor{6, Months};
    Compounding compounding = Compounded;
};

//! The market families "irskrw_krccp", "irsusd", "ktb" and "null", and the records' factories.
class marketConvension {
  public:
    static Calendar get_calendar(const std::string& familyName);
    static DayCounter get_daycounter(const std::string& familyName);
    static BusinessDayConvention get_businessDayConvention(const std::string& familyName);
    static Compounding get_compounding(const std::string& familyName);

    //! The index forecasts on the curve, but for "irskrw_krccp", whose index is to be linked later.
    static ext::shared_ptr<MarketConvension>
    getMarketConvension_index(const std::string& familyName,
                              const Handle<YieldTermStructure>& curve);

    //! Without tenors, frequency or index.
    static ext::shared_ptr<MarketConvension>
    getMarketConvension_index(const Calendar& calendar, const DayCounter& dayCounter,
                              BusinessDayConvention convention, const std::string& familyName);

    //! The index must be an IborIndexExt.
    static ext::shared_ptr<MarketConvension>
    getMarketConvension_vanillaswap(const Calendar& calendar, const DayCounter& dayCounter,
                                    BusinessDayConvention convention, Natural settlementDays,
                                    const Period& couponTenor, const ext::shared_ptr<Index>& index,
                                    const std::string& familyName);

    static ext::shared_ptr<MarketConvension>
    getMarketConvension_fixedbond(const Calendar& calendar, const DayCounter& dayCounter,
                                  BusinessDayConvention convention, Natural settlementDays,
                                  const Period& couponTenor, Compounding compounding,
                                  const std::string& familyName);
};

using MarketConvension_IndexForSg = MarketConvension_Index;

//! The lenient lookup: it reads "KR.IRSUSD" as "IRSUSD", and any unknown name as the won market.
class marketConvensionForSg {
  public:
    static MarketConvension_IndexForSg
    getMarketConvension_index(const std::string& name, const Date& referenceDate,
                              const Handle<YieldTermStructure>& curve);
};

} // namespace QuantLib
