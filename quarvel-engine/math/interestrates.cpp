#include "math/interestrates.hpp"

namespace QuantLib {

InterestRate impliedRate(Real compound, const DayCounter& dayCounter, Compounding compounding,
                         Frequency frequency, Time t) {
    QL_REQUIRE(compound > 0.0, "positive compound factor required - impliedRate(compound: "
                                   << compound << ", daycounter: " << dayCounter.name()
                                   << ", freq: " << frequency << ", time: " << t);
    // The library knows one convention more than we publish.
    const bool usesCompounding = compound != 1.0 && t > 0.0;
    QL_REQUIRE(!usesCompounding || compounding != CompoundedThenSimple,
               "unknown compounding convention (" << Integer(compounding) << ")");
    return InterestRate::impliedRate(compound, dayCounter, compounding, frequency, t);
}

InterestRate impliedRate(Real compound, const DayCounter& dayCounter, Compounding compounding,
                         Frequency frequency, const Date& start, const Date& end,
                         const Date& refStart, const Date& refEnd) {
    QL_REQUIRE(start <= end, "d1 (" << start << ") later than d2 (" << end << ")");
    return impliedRate(compound, dayCounter, compounding, frequency,
                       dayCounter.yearFraction(start, end, refStart, refEnd));
}

InterestRate equivalentRate(const InterestRate& rate, Compounding compounding, Frequency frequency,
                            Time t) {
    return impliedRate(rate.compoundFactor(t), rate.dayCounter(), compounding, frequency, t);
}

InterestRate equivalentRate(const InterestRate& rate, const DayCounter& dayCounter,
                            Compounding compounding, Frequency frequency, const Date& start,
                            const Date& end, const Date& refStart, const Date& refEnd) {
    return impliedRate(rate.compoundFactor(start, end, refStart, refEnd), dayCounter, compounding,
                       frequency, start, end, refStart, refEnd);
}

} // namespace QuantLib
