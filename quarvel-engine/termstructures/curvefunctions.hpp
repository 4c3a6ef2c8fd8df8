// A yield curve's queries, with a discount factor of 1 before the reference date, where the
// library's members fail. Our code calls these in their place.
#pragma once

#include <ql/termstructures/yieldtermstructure.hpp>

namespace QuantLib {

//! Fails for a jump above 1 between time 0 and t. The library only asks that it be positive.
void checkJumps(const YieldTermStructure& curve, Time t);

inline DiscountFactor discount(const YieldTermStructure& curve, Time t, bool extrapolate = false) {
    if (t < 0.0)
        return 1.0;
    const DiscountFactor factor = curve.discount(t, extrapolate);
    if (!curve.jumpTimes().empty())
        checkJumps(curve, t);
    return factor;
}

inline DiscountFactor discount(const YieldTermStructure& curve, const Date& date,
                               bool extrapolate = false) {
    return discount(curve, curve.timeFromReference(date), extrapolate);
}

//! The curve's own formula at t >= 0, with neither range check nor jumps.
DiscountFactor discountWithoutJumps(const YieldTermStructure& curve, Time t);

InterestRate zeroRate(const YieldTermStructure& curve, Time t, Compounding compounding,
                      Frequency frequency = Annual, bool extrapolate = false);

InterestRate zeroRate(const YieldTermStructure& curve, const Date& date,
                      const DayCounter& dayCounter, Compounding compounding,
                      Frequency frequency = Annual, bool extrapolate = false);

//! Under the curve's own day counter.
InterestRate zeroRate(const YieldTermStructure& curve, const Date& date, Compounding compounding,
                      Frequency frequency = Annual, bool extrapolate = false);

//! Between equal times or dates, the rate over 0.0001 years around them.
InterestRate forwardRate(const YieldTermStructure& curve, Time t1, Time t2, Compounding compounding,
                         Frequency frequency = Annual, bool extrapolate = false);

InterestRate forwardRate(const YieldTermStructure& curve, const Date& d1, const Date& d2,
                         const DayCounter& dayCounter, Compounding compounding,
                         Frequency frequency = Annual, bool extrapolate = false);

//! Continuously compounded.
Rate instantaneousForward(const YieldTermStructure& curve, Time t, bool extrapolate = true);

} // namespace QuantLib
