// The analytics of bonds. The null date stands for the bond's own settlement date.

%{
#include <ql/pricingengines/bond/bondfunctions.hpp>

using QuantLib::BondFunctions;
%}

// The body of a function that hands its bond, and the other arguments, to the library's NAME.
%define %of_bond(NAME, ARGUMENTS...)
{ return BondFunctions::NAME(settling(*held<Bond>(&bond), settlementDate), ARGUMENTS); }
%enddef

%define %bond_date(NAME)
static Date NAME(const BondPtr& bond) { return BondFunctions::NAME(*held<Bond>(&bond)); }
%enddef

%define %bond_fact_at(RESULT, NAME, DATE)
static RESULT NAME(const BondPtr& bond, Date DATE = Date()) {
    return BondFunctions::NAME(settling(*held<Bond>(&bond), DATE), DATE);
}
%enddef

// The measure NAME at a flat yield, given as an object or as a number with its conventions.
%define %bond_measure_at_yield(NAME)
static Real NAME(const BondPtr& bond, const InterestRate& _yield, Date settlementDate = Date())
%of_bond(NAME, _yield, settlementDate)
static Real NAME(const BondPtr& bond, Rate _yield, const DayCounter& dayCounter,
                 Compounding compounding, Frequency frequency, Date settlementDate = Date())
%of_bond(NAME, _yield, dayCounter, compounding, frequency, settlementDate)
%enddef

%define %bond_measure_on_curve_or_at_yield(NAME)
static Real NAME(const BondPtr& bond, const boost::shared_ptr<YieldTermStructure>& discountCurve,
                 Date settlementDate = Date())
%of_bond(NAME, *discountCurve, settlementDate)
%bond_measure_at_yield(NAME)
%enddef

%rename(_yield) BondFunctions::yield;
class BondFunctions {
  public:
    %extend {
        %bond_date(startDate)
        %bond_date(maturityDate)

        %bond_fact_at(bool, isTradable, settlementDate)
        %bond_fact_at(Date, previousCashFlowDate, refDate)
        %bond_fact_at(Date, nextCashFlowDate, refDate)
        %bond_fact_at(Real, previousCashFlowAmount, refDate)
        %bond_fact_at(Real, nextCashFlowAmount, refDate)
        %bond_fact_at(Rate, previousCouponRate, settlementDate)
        %bond_fact_at(Rate, nextCouponRate, settlementDate)
        %bond_fact_at(Date, accrualStartDate, settlementDate)
        %bond_fact_at(Date, accrualEndDate, settlementDate)
        %bond_fact_at(Time, accrualPeriod, settlementDate)
        %bond_fact_at(BigInteger, accrualDays, settlementDate)

        %bond_measure_on_curve_or_at_yield(cleanPrice)
        %bond_measure_on_curve_or_at_yield(bps)
        %bond_measure_at_yield(convexity)
        %bond_measure_at_yield(basisPointValue)
        %bond_measure_at_yield(yieldValueBasisPoint)

        static Time duration(const BondPtr& bond, const InterestRate& _yield,
                             Duration::Type type = Duration::Modified,
                             Date settlementDate = Date())
        %of_bond(duration, _yield, type, settlementDate)
        static Time duration(const BondPtr& bond, Rate _yield, const DayCounter& dayCounter,
                             Compounding compounding, Frequency frequency,
                             Duration::Type type = Duration::Modified,
                             Date settlementDate = Date())
        %of_bond(duration, _yield, dayCounter, compounding, frequency, type, settlementDate)

        static Rate atmRate(const BondPtr& bond,
                            const boost::shared_ptr<YieldTermStructure>& discountCurve,
                            Date settlementDate = Date(), Real cleanPrice = Null<Real>())
        %of_bond(atmRate, *discountCurve, settlementDate, cleanPrice)

        static Rate yield(const BondPtr& bond, Real cleanPrice, const DayCounter& dayCounter,
                          Compounding compounding, Frequency frequency,
                          Date settlementDate = Date(), Real accuracy = 1.0e-10,
                          Size maxIterations = 100, Rate guess = 0.05)
        %of_bond(yield, cleanPrice, dayCounter, compounding, frequency, settlementDate, accuracy,
                 maxIterations, guess)
    }
};
