#include "termstructures/zeronodes.hpp"

#include "math/interestrates.hpp"
#include "time/dates.hpp"

#include <ql/math/comparison.hpp>

namespace QuantLib {

ZeroNodes::ZeroNodes(const Date& origin, const std::vector<Date>& dates, std::vector<Rate> rates,
                     const DayCounter& dayCounter, Compounding compounding, Frequency frequency)
: times(dates.size()), yields(std::move(rates)) {
    QL_REQUIRE(dates.size() >= 2, "not enough input dates given");
    QL_REQUIRE(yields.size() == dates.size(), "dates/data count mismatch");

    for (Size i = 0; i < dates.size(); ++i) {
        QL_REQUIRE(i == 0 || dates[i] > dates[i - 1], "invalid date ("
                                                          << isoDate(dates[i]) << ", vs "
                                                          << isoDate(dates[i - 1]) << ")");
        times[i] = dates[i] == origin ? 0.0 : dayCounter.yearFraction(origin, dates[i]);
        QL_REQUIRE(i == 0 || !close(times[i], times[i - 1]),
                   "two dates correspond to the same time under this curve's day count convention");
        if (compounding != Continuous) {
            // Nothing compounds over no time, so one day stands in.
            const Time t = times[i] > 0.0 ? times[i] : 1.0 / 365;
            const InterestRate rate(yields[i], dayCounter, compounding, frequency);
            yields[i] = equivalentRate(rate, Continuous, NoFrequency, t);
        }
    }
}

} // namespace QuantLib
