// Interest-rate indexes, the store of their fixings, and market conventions.

%{
#include "indexes/indexmanager.hpp"
#include "indexes/marketconvension.hpp"

#include <ql/indexes/swapindex.hpp>

using QuantLib::IborIndex;
using QuantLib::IborIndexExt;
using QuantLib::Index;
using QuantLib::IndexManager;
using QuantLib::InterestRateIndex;
using QuantLib::MarketConvension;
using QuantLib::OvernightIndex;
using QuantLib::SwapIndex;
using QuantLib::TimeSeries;
using QuantLib::checkedSettlementDays;
using QuantLib::marketConvension;
%}

// Python only carries a series from getHistory to setHistory.
%nodefaultctor TimeSeries;
template <class T>
class TimeSeries {};
%template(RealTimeSeries) TimeSeries<Real>;

// Its class is there only to free it, and stays out of the docstrings.
%feature("autodoc", "IndexManager_setHistory(IndexManager self, std::string const & name, "
                    "TimeSeries< Real > const & fixings)") IndexManager::setHistory;
%feature("autodoc", "IndexManager_getHistory(IndexManager self, std::string const & name) -> "
                    "TimeSeries< Real > const &") IndexManager::getHistory;

%nodefaultctor IndexManager;
class IndexManager {
  public:
    static IndexManager& instance();
    void setHistory(const std::string& name, const TimeSeries<Real>& fixings);
    const TimeSeries<Real>& getHistory(const std::string& name) const;
    bool hasHistory(const std::string& name) const;
    std::vector<std::string> histories() const;
    void clearHistory(const std::string& name);
    void clearHistories();
    %extend {
        // The one instance is the library's, and outlives every proxy.
        ~IndexManager() {}
    }
};

%extend boost::shared_ptr<Index> {
    void addFixings(const std::vector<Date>& fixingDates, const std::vector<double>& fixings) {
        addFixings(**$self, fixingDates, fixings);
    }
    std::string __str__() { return (*$self ? (*$self)->name() : "Null") + " index"; }
}
%observable_holder(Index)
class Index {
  public:
    std::string name() const;
    Calendar fixingCalendar() const;
    bool isValidFixingDate(const Date& fixingDate) const;
    Real fixing(const Date& fixingDate, bool forecastTodaysFixing = false) const;
    void addFixing(const Date& fixingDate, Rate fixing);
};

%nodefaultctor InterestRateIndexPtr;
%holder_subclass(InterestRateIndex, InterestRateIndexPtr, boost::shared_ptr<Index>) {
  public:
    %extend {
        %held_reader(InterestRateIndex, std::string, familyName)
        %held_reader(InterestRateIndex, Period, tenor)
        %held_reader(InterestRateIndex, Natural, fixingDays)
        %held_reader(InterestRateIndex, Currency, currency)
        %held_reader(InterestRateIndex, DayCounter, dayCounter)
        Date fixingDate(const Date& valueDate) {
            return checked(held<InterestRateIndex>($self)->fixingDate(valueDate));
        }
        Date valueDate(const Date& fixingDate) {
            return checked(held<InterestRateIndex>($self)->valueDate(fixingDate));
        }
        Date maturityDate(const Date& valueDate) {
            return checked(held<InterestRateIndex>($self)->maturityDate(valueDate));
        }
    }
};

%holder_subclass(core_IborIndex, IborIndexPtr, InterestRateIndexPtr) {
  public:
    %extend {
        IborIndexPtr(const std::string& familyName, const Period& tenor, Integer settlementDays,
                     const Currency& currency, const Calendar& calendar,
                     BusinessDayConvention convention, bool endOfMonth,
                     const DayCounter& dayCounter,
                     const Handle<YieldTermStructure>& h = Handle<YieldTermStructure>()) {
            return new IborIndexPtr(new IborIndexExt(
                familyName, tenor, checkedSettlementDays(settlementDays), currency, calendar,
                convention, endOfMonth, dayCounter, detached(h)));
        }
        IborIndexPtr(std::string builtin_familyName, std::string tenor_str) {
            return new IborIndexPtr(QuantLib::MakeIborIndexExt(builtin_familyName, tenor_str));
        }

        %held_reader(IborIndex, BusinessDayConvention, businessDayConvention)
        %held_reader(IborIndex, bool, endOfMonth)
        %held_reader(IborIndex, Handle<YieldTermStructure>, forwardingTermStructure)
        IborIndexPtr clone(const Handle<YieldTermStructure>& h) {
            return held<IborIndex>($self)->clone(h);
        }
        void setYieldCurve(const boost::shared_ptr<YieldTermStructure>& yieldCurve) {
            held<IborIndexExt>($self)->relinkableCurve().linkTo(yieldCurve);
        }
    }
};

%holder_subclass(OvernightIndex, OvernightIndexPtr, IborIndexPtr) {
  public:
    %extend {
        OvernightIndexPtr(const std::string& familyName, Integer settlementDays,
                          const Currency& currency, const Calendar& calendar,
                          const DayCounter& dayCounter,
                          const Handle<YieldTermStructure>& h = Handle<YieldTermStructure>()) {
            return new OvernightIndexPtr(new OvernightIndex(
                familyName, checkedSettlementDays(settlementDays), currency, calendar, dayCounter,
                h));
        }
    }
};

%holder_subclass(core_IndexMC, IndexMCPtr, boost::shared_ptr<Index>) {};

%holder_subclass(core_SwapIndex, SwapIndexPtr, InterestRateIndexPtr) {
  public:
    %extend {
        SwapIndexPtr(const std::string& familyName, const Period& tenor, Integer settlementDays,
                     const Currency& currency, const Calendar& calendar,
                     const Period& fixedLegTenor, BusinessDayConvention fixedLegConvention,
                     const DayCounter& fixedLegDayCounter, const IborIndexPtr& iborIndex) {
            return new SwapIndexPtr(new SwapIndex(
                familyName, tenor, checkedSettlementDays(settlementDays), currency, calendar,
                fixedLegTenor, fixedLegConvention, fixedLegDayCounter,
                held<IborIndex>(&iborIndex)));
        }
        SwapIndexPtr(const std::string& familyName, const Period& tenor, Integer settlementDays,
                     const Currency& currency, const Calendar& calendar,
                     const Period& fixedLegTenor, BusinessDayConvention fixedLegConvention,
                     const DayCounter& fixedLegDayCounter, const IborIndexPtr& iborIndex,
                     const Handle<YieldTermStructure>& discountCurve) {
            return new SwapIndexPtr(new SwapIndex(
                familyName, tenor, checkedSettlementDays(settlementDays), currency, calendar,
                fixedLegTenor, fixedLegConvention, fixedLegDayCounter,
                held<IborIndex>(&iborIndex), discountCurve));
        }

        %held_reader(SwapIndex, Period, fixedLegTenor)
        %held_reader(SwapIndex, BusinessDayConvention, fixedLegConvention)
        %held_reader(SwapIndex, IborIndexPtr, iborIndex)
        %held_reader(SwapIndex, Handle<YieldTermStructure>, forwardingTermStructure)
    }
};

%holder(MarketConvension)
class MarketConvension {};

%holder_subclass(core_MarketConvension, MarketConvensionPtr,
                 boost::shared_ptr<MarketConvension>) {};

%holder_subclass(core_VanillaSwapMarketConvension, VanillaSwapMarketConvensionPtr,
                 MarketConvensionPtr) {
  public:
    %extend {
        VanillaSwapMarketConvensionPtr(const Calendar& calendar, const DayCounter& dayCounter,
                                       BusinessDayConvention convention, Natural settlementDays,
                                       const Period& couponTenor,
                                       const boost::shared_ptr<Index>& index,
                                       const std::string& familyname) {
            return new MarketConvensionPtr(marketConvension::getMarketConvension_vanillaswap(
                calendar, dayCounter, convention, settlementDays, couponTenor, index, familyname));
        }
    }
};

%holder_subclass(core_FixedBondMarketConvension, FixedBondMarketConvensionPtr,
                 MarketConvensionPtr) {
  public:
    %extend {
        FixedBondMarketConvensionPtr(const Calendar& calendar, const DayCounter& dayCounter,
                                     BusinessDayConvention convention, Natural settlementDays,
                                     const Period& couponTenor, Compounding compounding,
                                     const std::string& familyname) {
            return new MarketConvensionPtr(marketConvension::getMarketConvension_fixedbond(
                calendar, dayCounter, convention, settlementDays, couponTenor, compounding,
                familyname));
        }
    }
};
