// The builders of legs, and their analytics.

%{
#include "instruments/legs.hpp"

#include <ql/cashflows/cashflows.hpp>

using QuantLib::CashFlows;
using QuantLib::Duration;
%}

// The library has classes of these names.
%define %leg_builder(NAME)
%rename(NAME) _##NAME;
%feature("kwargs") _##NAME;
Leg _##NAME
%enddef

%define %floating_leg_terms(INDEX)
    const std::vector<Real>& nominals, const Schedule& schedule, const INDEX& index,
    const DayCounter& paymentDayCounter = DayCounter(),
    const BusinessDayConvention paymentConvention = Following,
    const std::vector<Natural>& fixingDays = std::vector<Natural>(),
    const std::vector<Real>& gearings = std::vector<Real>(),
    const std::vector<Spread>& spreads = std::vector<Spread>(),
    const std::vector<Rate>& caps = std::vector<Rate>(),
    const std::vector<Rate>& floors = std::vector<Rate>()
%enddef

%leg_builder(FixedRateLeg)(const Schedule& schedule, const DayCounter& dayCount,
                           const std::vector<Real>& nominals, const std::vector<Rate>& couponRates,
                           BusinessDayConvention paymentAdjustment = Following,
                           const DayCounter& firstPeriodDayCount = DayCounter());
%leg_builder(IborLeg)(%floating_leg_terms(IborIndexPtr), bool isInArrears = false);
%leg_builder(CmsLeg)(%floating_leg_terms(SwapIndexPtr), bool isInArrears = false);
%leg_builder(CmsZeroLeg)(%floating_leg_terms(SwapIndexPtr));

struct Duration {
    enum Type { Simple, Macaulay, Modified };
};

// The measure NAME at a flat yield, given as an object or as a number with its conventions.
%define %leg_measure_at_yield(NAME, LEG, YIELD)
static Real NAME(const Leg& LEG, const InterestRate& YIELD, bool includeSettlementDateFlows,
                 Date settlementDate = Date(), Date npvDate = Date());
static Real NAME(const Leg& LEG, Rate _yield, const DayCounter& dayCounter,
                 Compounding compounding, Frequency frequency, bool includeSettlementDateFlows,
                 Date settlementDate = Date(), Date npvDate = Date());
%enddef

// The measure NAME on a curve that comes in a HOLDER; CURVE is the curve itself.
%define %leg_measure_on_curve(NAME, HOLDER, CURVE)
static Real NAME(const Leg& leg, const HOLDER& discountCurve, bool includeSettlementDateFlows,
                 const Date& settlementDate = Date(), const Date& npvDate = Date()) {
    return CashFlows::NAME(leg, CURVE, includeSettlementDateFlows, settlementDate, npvDate);
}
%enddef

%nodefaultctor CashFlows;
%rename(yieldRate) CashFlows::yield;
class CashFlows {
  public:
    static Date startDate(const Leg&);
    static Date maturityDate(const Leg&);

    static Real npv(const Leg& leg, const boost::shared_ptr<YieldTermStructure>& discountCurve,
                    Spread zSpread, const DayCounter& dayCounter, Compounding compounding,
                    Frequency frequency, bool includeSettlementDateFlows,
                    const Date& settlementDate = Date(), const Date& npvDate = Date());
    %extend {
        %leg_measure_on_curve(npv, Handle<YieldTermStructure>, **discountCurve)
        %leg_measure_on_curve(bps, boost::shared_ptr<YieldTermStructure>, *discountCurve)
        %leg_measure_on_curve(bps, Handle<YieldTermStructure>, **discountCurve)

        static Rate atmRate(const Leg& leg,
                            const boost::shared_ptr<YieldTermStructure>& discountCurve,
                            bool includeSettlementDateFlows, const Date& settlementDate = Date(),
                            const Date& npvDate = Date(), Real npv = Null<Real>()) {
            return CashFlows::atmRate(leg, *discountCurve, includeSettlementDateFlows,
                                      settlementDate, npvDate, npv);
        }
    }

    %leg_measure_at_yield(npv, arg1, arg2)
    %leg_measure_at_yield(bps, arg1, arg2)
    %leg_measure_at_yield(convexity, arg1, arg2)
    %leg_measure_at_yield(basisPointValue, leg, _yield)

    static Time duration(const Leg&, const InterestRate&, Duration::Type type,
                         bool includeSettlementDateFlows, Date settlementDate = Date());
    static Time duration(const Leg&, Rate _yield, const DayCounter& dayCounter,
                         Compounding compounding, Frequency frequency, Duration::Type type,
                         bool includeSettlementDateFlows, Date settlementDate = Date(),
                         Date npvDate = Date());

    // The defaults here make the docstring; a call gets the library's, which allows 100 iterations.
    static Rate yield(const Leg&, Real npv, const DayCounter& dayCounter, Compounding compounding,
                      Frequency frequency, bool includeSettlementDateFlows,
                      Date settlementDate = Date(), Date npvDate = Date(), Real accuracy = 1.0e-10,
                      Size maxIterations = 10000, Rate guess = 0.05);

    static Spread zSpread(const Leg& leg, Real npv, const boost::shared_ptr<YieldTermStructure>&,
                          const DayCounter& dayCounter, Compounding compounding,
                          Frequency frequency, bool includeSettlementDateFlows,
                          Date settlementDate = Date(), Date npvDate = Date(),
                          Real accuracy = 1.0e-10, Size maxIterations = 100, Rate guess = 0.0);
};
