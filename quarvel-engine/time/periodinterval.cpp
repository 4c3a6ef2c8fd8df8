#include "time/periodinterval.hpp"

#include "time/periodparser.hpp"
#include "time/periods.hpp"

#include <ostream>

namespace QuantLib {

PeriodInterval::PeriodInterval(Period end, bool includeEnd)
: PeriodInterval(Period(), end, true, includeEnd) {}

PeriodInterval::PeriodInterval(const std::string& end, bool includeEnd)
: PeriodInterval(PeriodParserExt::parse(end), includeEnd) {}

PeriodInterval::PeriodInterval(Period start, Period end, bool includeStart, bool includeEnd)
: startPeriod(start), endPeriod(end), includeStartPeriod(includeStart),
  includeEndPeriod(includeEnd) {}

PeriodInterval::PeriodInterval(const std::string& start, const std::string& end, bool includeStart,
                               bool includeEnd)
: PeriodInterval{PeriodParserExt::parse(start), PeriodParserExt::parse(end), includeStart,
                 includeEnd} {}

bool PeriodInterval::check(const Period& period) const {
    const auto precedes = [](const Period& first, const Period& second, bool orEquals) {
        const int order = compare(first, second);
        return order < 0 || (order == 0 && orEquals);
    };
    return precedes(startPeriod, period, includeStartPeriod) &&
           precedes(period, endPeriod, includeEndPeriod);
}

std::ostream& operator<<(std::ostream& out, const PeriodInterval& interval) {
    return out << (interval.includeStartPeriod ? '[' : '(')
               << PeriodParserExt::parsePeriodToStr(interval.startPeriod) << ','
               << PeriodParserExt::parsePeriodToStr(interval.endPeriod)
               << (interval.includeEndPeriod ? ']' : ')');
}

} // namespace QuantLib
