#include "termstructures/curvefunctions.hpp"

#include "math/interestrates.hpp"

#include <ql/math/comparison.hpp>
#include <ql/utilities/dataformatters.hpp>

#include <algorithm>
#include <cmath>

namespace QuantLib {
namespace {

//! The period that stands in for an instant.
constexpr Time instant = 0.0001;

//! Reaches protected members of the library's curves.
struct Protected : YieldTermStructure {
    template <class Point>
    static void requireInRange(const TermStructure& curve, Point point, bool extrapolate) {
        void (TermStructure::*check)(Point, bool) const = &Protected::checkRange;
        (curve.*check)(point, extrapolate);
    }
    static DiscountFactor formula(const YieldTermStructure& curve, Time t) {
        return (curve.*&Protected::discountImpl)(t);
    }
};

Time startOfInstant(Time t) {
    return std::max(t - instant / 2.0, 0.0);
}

template <class Point>
Real growth(const YieldTermStructure& curve, const Point& from, const Point& to, bool extrapolate) {
    const DiscountFactor atStart = discount(curve, from, extrapolate);
    return atStart / discount(curve, to, extrapolate);
}

} // namespace

DiscountFactor discountWithoutJumps(const YieldTermStructure& curve, Time t) {
    return Protected::formula(curve, t);
}

void checkJumps(const YieldTermStructure& curve, Time t) {
    // The library keeps the quotes to itself, so a jump is read off the discount factors around it.
    const auto jumpsBefore = [&](Time s) {
        return curve.discount(s, true) / discountWithoutJumps(curve, s);
    };
    const std::vector<Time>& times = curve.jumpTimes();
    for (Size i = 0; i < times.size(); ++i) {
        if (times[i] <= 0.0 || times[i] >= t)
            continue;
        const Real value = jumpsBefore(std::nextafter(times[i], t)) / jumpsBefore(times[i]);
        QL_REQUIRE(value < 1.0 || close(value, 1.0),
                   "invalid " << io::ordinal(i + 1) << " jump value: " << value);
    }
}

InterestRate zeroRate(const YieldTermStructure& curve, Time t, Compounding compounding,
                      Frequency frequency, bool extrapolate) {
    if (t == 0.0)
        t = instant;
    const Real compound = 1.0 / discount(curve, t, extrapolate);
    return impliedRate(compound, curve.dayCounter(), compounding, frequency, t);
}

InterestRate zeroRate(const YieldTermStructure& curve, const Date& date,
                      const DayCounter& dayCounter, Compounding compounding, Frequency frequency,
                      bool extrapolate) {
    if (date == curve.referenceDate())
        return impliedRate(1.0 / discount(curve, instant, extrapolate), dayCounter, compounding,
                           frequency, instant);
    return impliedRate(1.0 / discount(curve, date, extrapolate), dayCounter, compounding, frequency,
                       curve.referenceDate(), date);
}

InterestRate zeroRate(const YieldTermStructure& curve, const Date& date, Compounding compounding,
                      Frequency frequency, bool extrapolate) {
    return zeroRate(curve, date, curve.dayCounter(), compounding, frequency, extrapolate);
}

InterestRate forwardRate(const YieldTermStructure& curve, Time t1, Time t2, Compounding compounding,
                         Frequency frequency, bool extrapolate) {
    if (t1 == t2) {
        Protected::requireInRange<Time>(curve, t1, extrapolate);
        t1 = startOfInstant(t1);
        t2 = t1 + instant;
        extrapolate = true;
    }
    QL_REQUIRE(t2 > t1, "t2 (" << t2 << ") < t1 (" << t1 << ")");
    const Real compound = growth(curve, t1, t2, extrapolate);
    return impliedRate(compound, curve.dayCounter(), compounding, frequency, t2 - t1);
}

InterestRate forwardRate(const YieldTermStructure& curve, const Date& d1, const Date& d2,
                         const DayCounter& dayCounter, Compounding compounding, Frequency frequency,
                         bool extrapolate) {
    if (d1 == d2) {
        Protected::requireInRange<const Date&>(curve, d1, extrapolate);
        const Time start = startOfInstant(curve.timeFromReference(d1));
        return impliedRate(growth(curve, start, start + instant, true), dayCounter, compounding,
                           frequency, instant);
    }
    QL_REQUIRE(d1 < d2, d1 << " later than " << d2);
    return impliedRate(growth(curve, d1, d2, extrapolate), dayCounter, compounding, frequency, d1,
                       d2);
}

Rate instantaneousForward(const YieldTermStructure& curve, Time t, bool extrapolate) {
    return forwardRate(curve, t, t, Continuous, NoFrequency, extrapolate);
}

} // namespace QuantLib
