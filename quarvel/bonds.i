// Bonds of every kind, and their engine.

%{
#include "instruments/bonds.hpp"

#include <ql/instruments/bonds/cmsratebond.hpp>
#include <ql/instruments/bonds/fixedratebond.hpp>
#include <ql/instruments/bonds/floatingratebond.hpp>
#include <ql/instruments/bonds/zerocouponbond.hpp>
#include <ql/pricingengines/bond/discountingbondengine.hpp>

using QuantLib::Bond;
using QuantLib::BondExt;
using QuantLib::FixedRateBond;
using QuantLib::naturalDays;
%}

// Inside %extend: the held bond, to be settled on the DATE, or else after its settlement days.
%define %settling(DATE) settling(*held<Bond>($self), DATE) %enddef

// The price NAME by the bond's engine, or at a yield.
%define %bond_price(NAME)
Real NAME() { return %settling(Date()).NAME(); }
Real NAME(Rate _yield, const DayCounter& dc, Compounding compounding, Frequency frequency,
          const Date& settlement = Date()) {
    return %settling(settlement).NAME(_yield, dc, compounding, frequency, settlement);
}
%enddef

%rename(bondYield) BondPtr::yield;
%holder_subclass(Bond, BondPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        BondPtr(Natural settlementDays, const Calendar& calendar, Real faceAmount,
                const Date& maturityDate, const Date& issueDate = Date(),
                const Leg& cashflows = Leg()) {
            return new BondPtr(new BondExt<Bond>(settlementDays, calendar, faceAmount, maturityDate,
                                                 issueDate, cashflows));
        }

        %held_reader(Bond, Natural, settlementDays, const)
        %held_reader(Bond, Date, startDate, const)
        %held_reader(Bond, Date, maturityDate, const)
        %held_reader(Bond, Date, issueDate, const)
        %held_reader(Bond, Leg, cashflows, const)
        %held_reader(Bond, Leg, redemptions, const)
        %held_reader(Bond, boost::shared_ptr<CashFlow>, redemption, const)
        %held_reader(Bond, Calendar, calendar, const)
        %held_reader(Bond, std::vector<Real>, notionals, const)

        Date settlementDate(Date d = Date()) { return %settling(Date()).settlementDate(d); }
        Real notional(Date d = Date()) const { return %settling(d).notional(d); }
        Rate nextCouponRate(const Date& d = Date()) { return %settling(d).nextCouponRate(d); }
        Rate previousCouponRate(const Date& d = Date()) {
            return %settling(d).previousCouponRate(d);
        }
        Real accruedAmount(const Date& settlement = Date()) {
            return %settling(settlement).accruedAmount(settlement);
        }

        %bond_price(cleanPrice)
        %bond_price(dirtyPrice)

        %held_reader(Bond, Real, settlementValue, const)
        Real settlementValue(Real cleanPrice) const {
            return %settling(Date()).settlementValue(cleanPrice);
        }

        Real yield(const DayCounter& dc, Compounding compounding, Frequency freq,
                   Real accuracy = 1.0e-8, Size maxEvaluations = 100) {
            return %settling(Date()).yield(dc, compounding, freq, accuracy, maxEvaluations);
        }
        Real yield(Real cleanPrice, const DayCounter& dc, Compounding compounding, Frequency freq,
                   const Date& settlement = Date(), Real accuracy = 1.0e-8,
                   Size maxEvaluations = 100) {
            return %settling(settlement).yield(cleanPrice, dc, compounding, freq, settlement,
                                               accuracy, maxEvaluations);
        }
    }
};

Real cleanPriceFromZSpread(const BondPtr& bond,
                           const boost::shared_ptr<YieldTermStructure>& discountCurve,
                           Spread zSpread, const DayCounter& dc, Compounding compounding,
                           Frequency freq, const Date& settlementDate = Date());

// Opens the class of a kind of bond, whose constructor takes keywords.
%define %bond_kind(NAME)
%feature("kwargs") NAME##Ptr::NAME##Ptr;
%holder_subclass(NAME, NAME##Ptr, BondPtr)
%enddef

%bond_kind(ZeroCouponBond) {
  public:
    %extend {
        ZeroCouponBondPtr(Natural settlementDays, const Calendar& calendar, Real faceAmount,
                          const Date& maturityDate,
                          BusinessDayConvention paymentConvention = QuantLib::Following,
                          Real redemption = 100.0, const Date& issueDate = Date()) {
            return new ZeroCouponBondPtr(new BondExt<QuantLib::ZeroCouponBond>(
                settlementDays, calendar, faceAmount, maturityDate, paymentConvention, redemption,
                issueDate));
        }
    }
};

%bond_kind(FixedRateBond) {
  public:
    %extend {
        FixedRateBondPtr(Integer settlementDays, Real faceAmount, const Schedule& schedule,
                         const std::vector<Rate>& coupons, const DayCounter& paymentDayCounter,
                         BusinessDayConvention paymentConvention = QuantLib::Following,
                         Real redemption = 100.0, Date issueDate = Date(),
                         const Calendar& paymentCalendar = Calendar(),
                         const Period& exCouponPeriod = Period(),
                         const Calendar& exCouponCalendar = Calendar(),
                         BusinessDayConvention exCouponConvention = Unadjusted,
                         bool exCouponEndOfMonth = false) {
            const Schedule& periods = withPeriods(schedule);
            return new FixedRateBondPtr(new BondExt<FixedRateBond>(
                naturalDays(settlementDays, "settlementDays"), faceAmount, periods, coupons,
                paymentDayCounter, paymentConvention, redemption, issueDate, paymentCalendar,
                exCouponPeriod, exCouponCalendar, exCouponConvention, exCouponEndOfMonth));
        }
        %held_reader(FixedRateBond, Frequency, frequency, const)
        %held_reader(FixedRateBond, DayCounter, dayCounter, const)
    }
};

// The constructor's body for a bond of the given KIND on an INDEX.
%define %new_indexed_bond(KIND, INDEX)
{
    const Schedule& periods = withPeriods(schedule);
    const Natural lag = naturalDays(settlementDays, "settlementDays");
    return new KIND##Ptr(new BondExt<QuantLib::KIND>(
        lag, faceAmount, periods, held<INDEX>(&index), paymentDayCounter, paymentConvention,
        naturalDays(fixingDays, "fixingDays"), gearings, spreads, caps, floors, inArrears,
        redemption, issueDate));
}
%enddef

%bond_kind(FloatingRateBond) {
  public:
    %extend {
        FloatingRateBondPtr(Size settlementDays, Real faceAmount, const Schedule& schedule,
                            const IborIndexPtr& index, const DayCounter& paymentDayCounter,
                            BusinessDayConvention paymentConvention = Following,
                            Size fixingDays = Null<Size>(),
                            const std::vector<Real>& gearings = std::vector<Real>(),
                            const std::vector<Spread>& spreads = std::vector<Spread>(),
                            const std::vector<Rate>& caps = std::vector<Rate>(),
                            const std::vector<Rate>& floors = std::vector<Rate>(),
                            bool inArrears = false, Real redemption = 100.0,
                            const Date& issueDate = Date())
        %new_indexed_bond(FloatingRateBond, IborIndex)
    }
};

%bond_kind(CmsRateBond) {
  public:
    %extend {
        CmsRateBondPtr(Size settlementDays, Real faceAmount, const Schedule& schedule,
                       const SwapIndexPtr& index, const DayCounter& paymentDayCounter,
                       BusinessDayConvention paymentConvention, Natural fixingDays,
                       const std::vector<Real>& gearings, const std::vector<Spread>& spreads,
                       const std::vector<Rate>& caps, const std::vector<Rate>& floors,
                       bool inArrears = false, Real redemption = 100.0,
                       const Date& issueDate = Date())
        %new_indexed_bond(CmsRateBond, SwapIndex)
    }
};

%holder_subclass(DiscountingBondEngine, DiscountingBondEnginePtr,
                 boost::shared_ptr<PricingEngine>) {
  public:
    %extend {
        DiscountingBondEnginePtr(const Handle<YieldTermStructure>& discountCurve) {
            return new DiscountingBondEnginePtr(new QuantLib::DiscountingBondEngine(discountCurve));
        }
    }
};
