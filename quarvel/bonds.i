// Bonds of every kind, and their engine.

%{
#include "instruments/bonds.hpp"

#include <ql/instruments/bonds/cmsratebond.hpp>
#include <ql/instruments/bonds/fixedratebond.hpp>
#include <ql/instruments/bonds/floatingratebond.hpp>
#include <ql/instruments/bonds/zerocouponbond.hpp>
#include <ql/pricingengines/bond/discountingbondengine.hpp>

using QuantLib::Bond;
using QuantLib::FixedRateBond;
using QuantLib::naturalDays;
%}

// The price NAME by the bond's engine, or at a yield.
%define %bond_price(NAME)
%held_reader(Bond, Real, NAME)
Real NAME(Rate _yield, const DayCounter& dc, Compounding compounding, Frequency frequency,
          const Date& settlement = Date()) {
    return held<Bond>($self)->NAME(_yield, dc, compounding, frequency, settlement);
}
%enddef

%apply Size SOLVER_STEPS { Size maxEvaluations };
%rename(bondYield) BondPtr::yield;
%holder_subclass(Bond, BondPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        BondPtr(Natural settlementDays, const Calendar& calendar, Real faceAmount,
                const Date& maturityDate, const Date& issueDate = Date(),
                const Leg& cashflows = Leg()) {
            return new BondPtr(new QuantLib::BondExt(settlementDays, calendar, faceAmount,
                                                     maturityDate, issueDate, cashflows));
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

        Date settlementDate(Date d = Date()) {
            return checked(held<Bond>($self)->settlementDate(d));
        }
        Real notional(Date d = Date()) const { return held<Bond>($self)->notional(d); }
        Rate nextCouponRate(const Date& d = Date()) { return held<Bond>($self)->nextCouponRate(d); }
        Rate previousCouponRate(const Date& d = Date()) {
            return held<Bond>($self)->previousCouponRate(d);
        }
        Real accruedAmount(const Date& settlement = Date()) {
            return held<Bond>($self)->accruedAmount(settlement);
        }

        %bond_price(cleanPrice)
        %bond_price(dirtyPrice)

        %held_reader(Bond, Real, settlementValue, const)
        Real settlementValue(Real cleanPrice) const {
            return held<Bond>($self)->settlementValue(cleanPrice);
        }

        Real yield(const DayCounter& dc, Compounding compounding, Frequency freq,
                   Real accuracy = 1.0e-8, Size maxEvaluations = 100) {
            return held<Bond>($self)->yield(dc, compounding, freq, accuracy, maxEvaluations);
        }
        Real yield(Real cleanPrice, const DayCounter& dc, Compounding compounding, Frequency freq,
                   const Date& settlement = Date(), Real accuracy = 1.0e-8,
                   Size maxEvaluations = 100) {
            return held<Bond>($self)->yield(cleanPrice, dc, compounding, freq, settlement, accuracy,
                                            maxEvaluations);
        }
    }
};
%clear Size maxEvaluations;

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
            return new ZeroCouponBondPtr(
                new QuantLib::ZeroCouponBond(settlementDays, calendar, faceAmount, maturityDate,
                                             paymentConvention, redemption, issueDate));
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
            return new FixedRateBondPtr(new FixedRateBond(
                naturalDays(settlementDays, "settlementDays"), faceAmount, withPeriods(schedule),
                coupons, paymentDayCounter, paymentConvention, redemption, issueDate,
                paymentCalendar, exCouponPeriod, exCouponCalendar, exCouponConvention,
                exCouponEndOfMonth));
        }
        %held_reader(FixedRateBond, Frequency, frequency, const)
        %held_reader(FixedRateBond, DayCounter, dayCounter, const)
    }
};

// The constructor's body for a bond of the given KIND on an INDEX.
%define %new_indexed_bond(KIND, INDEX)
{
    return new KIND##Ptr(new QuantLib::KIND(
        naturalDays(settlementDays, "settlementDays"), faceAmount, withPeriods(schedule),
        held<INDEX>(&index), paymentDayCounter, paymentConvention,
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
