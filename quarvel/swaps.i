// Swaps of any two legs, vanilla swaps, and their discounting engine.

%{
#include "instruments/legresulttype.hpp"

#include <ql/instruments/vanillaswap.hpp>
#include <ql/pricingengines/swap/discountingswapengine.hpp>

using QuantLib::DiscountingSwapEngine;
using QuantLib::LegResultType;
using QuantLib::Swap;
using QuantLib::VanillaSwap;
%}

struct LegResultType {
    enum Type { Net, Pay, Receive, Fixed, Floating };
};

%ignore VanillaSwap;
class VanillaSwap {
  public:
    enum Type { Receiver, Payer };
};

%holder_subclass(Swap, SwapPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        SwapPtr(const std::vector<boost::shared_ptr<CashFlow> >& firstLeg,
                const std::vector<boost::shared_ptr<CashFlow> >& secondLeg) {
            return new SwapPtr(new Swap(firstLeg, secondLeg));
        }
        %held_reader(Swap, Date, startDate)
        %held_reader(Swap, Date, maturityDate)
        Leg leg(Size i) { return held<Swap>($self)->leg(i); }
    }
};

%holder_subclass(VanillaSwap, VanillaSwapPtr, SwapPtr) {
  public:
    %extend {
        static const VanillaSwap::Type Receiver = VanillaSwap::Receiver;
        static const VanillaSwap::Type Payer = VanillaSwap::Payer;

        VanillaSwapPtr(VanillaSwap::Type type, Real nominal, const Schedule& fixedSchedule,
                       Rate fixedRate, const DayCounter& fixedDayCount,
                       const Schedule& floatSchedule, const IborIndexPtr& index, Spread spread,
                       const DayCounter& floatingDayCount) {
            return new VanillaSwapPtr(new VanillaSwap(
                type, nominal, withPeriods(fixedSchedule), fixedRate, fixedDayCount,
                withPeriods(floatSchedule), held<IborIndex>(&index), spread, floatingDayCount));
        }
        %held_reader(VanillaSwap, Rate, fairRate)
        %held_reader(VanillaSwap, Spread, fairSpread)
        %held_reader(VanillaSwap, Real, fixedLegBPS)
        %held_reader(VanillaSwap, Real, floatingLegBPS)
        %held_reader(VanillaSwap, Real, fixedLegNPV)
        %held_reader(VanillaSwap, Real, floatingLegNPV)
        %held_reader(VanillaSwap, Leg, fixedLeg)
        %held_reader(VanillaSwap, Leg, floatingLeg)
        %held_reader(VanillaSwap, Real, nominal)
        %held_reader(VanillaSwap, Rate, fixedRate)
        %held_reader(VanillaSwap, Spread, spread)
        %held_reader(VanillaSwap, Schedule, fixedSchedule)
        %held_reader(VanillaSwap, Schedule, floatingSchedule)
        %held_reader(VanillaSwap, DayCounter, fixedDayCount)
        %held_reader(VanillaSwap, DayCounter, floatingDayCount)
    }
};

%holder_subclass(DiscountingSwapEngine, DiscountingSwapEnginePtr,
                 boost::shared_ptr<PricingEngine>) {
  public:
    %extend {
        DiscountingSwapEnginePtr(const Handle<YieldTermStructure>& discountCurve,
                                 const Date& settlementDate = Date(),
                                 const Date& npvDate = Date()) {
            return new DiscountingSwapEnginePtr(
                new DiscountingSwapEngine(discountCurve, boost::none, settlementDate, npvDate));
        }
        DiscountingSwapEnginePtr(const Handle<YieldTermStructure>& discountCurve,
                                 bool includeSettlementDateFlows,
                                 const Date& settlementDate = Date(),
                                 const Date& npvDate = Date()) {
            return new DiscountingSwapEnginePtr(new DiscountingSwapEngine(
                discountCurve, includeSettlementDateFlows, settlementDate, npvDate));
        }
    }
};
