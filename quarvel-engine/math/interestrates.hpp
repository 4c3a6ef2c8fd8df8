// InterestRate's conversions, with a failure text that names the arguments. Our code calls these
// in place of the library's members.
#pragma once

#include <ql/interestrate.hpp>

namespace QuantLib {

InterestRate impliedRate(Real compound, const DayCounter& dayCounter, Compounding compounding,
                         Frequency frequency, Time t);

InterestRate impliedRate(Real compound, const DayCounter& dayCounter, Compounding compounding,
                         Frequency frequency, const Date& start, const Date& end,
                         const Date& refStart = Date(), const Date& refEnd = Date());

InterestRate equivalentRate(const InterestRate& rate, Compounding compounding, Frequency frequency,
                            Time t);

InterestRate equivalentRate(const InterestRate& rate, const DayCounter& dayCounter,
                            Compounding compounding, Frequency frequency, const Date& start,
                            const Date& end, const Date& refStart = Date(),
                            const Date& refEnd = Date());

} // namespace QuantLib
