// What every yield curve answers, directly or through a handle.

%{
#include "support/curvequeries.hpp"

using QuantLib::YieldTermStructure;
%}

// Messages and docstrings name the library's members, but the call goes to the function of ours:
// an inner arg1 hides the holder from it.
%define %curve_query(NAME)
%precondition(YieldTermStructure::NAME, const CurveQueries queries(*arg1), *const arg1 = &queries)
%enddef

%curve_query(discount)
%curve_query(zeroRate)
%curve_query(forwardRate)

%observable_holder(YieldTermStructure)
class YieldTermStructure {
  public:
    DayCounter dayCounter() const;
    Calendar calendar() const;
    Date referenceDate() const;
    Date maxDate() const;
    Time maxTime() const;

    DiscountFactor discount(const Date&, bool extrapolate = false);
    DiscountFactor discount(Time, bool extrapolate = false);
    InterestRate zeroRate(const Date& d, const DayCounter&, Compounding, Frequency f = Annual,
                          bool extrapolate = false) const;
    InterestRate zeroRate(Time t, Compounding, Frequency f = Annual,
                          bool extrapolate = false) const;
    InterestRate forwardRate(const Date& d1, const Date& d2, const DayCounter&, Compounding,
                             Frequency f = Annual, bool extrapolate = false) const;
    InterestRate forwardRate(Time t1, Time t2, Compounding, Frequency f = Annual,
                             bool extrapolate = false) const;

    void enableExtrapolation();
    void disableExtrapolation();
    bool allowsExtrapolation();
};

%qualified_holder(YieldTermStructure)
%handle(YieldTermStructure)
%relinkable_handle(YieldTermStructure)
