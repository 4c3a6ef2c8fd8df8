#include "time/periods.hpp"

#include <ql/errors.hpp>

#include <algorithm>
#include <utility>

namespace QuantLib {
namespace {

// These tables are indexed by the time unit.
constexpr Real unitsPerYear[] = {365, 52, 12, 1};
constexpr BigInteger fewestDays[] = {1, 7, 28, 365};
constexpr BigInteger mostDays[] = {1, 7, 31, 366};
constexpr BigInteger daysOrMonths[] = {1, 7, 1, 12};

std::string folded(Integer length, char unit, Integer perLarger, char larger) {
    if (length < perLarger)
        return std::to_string(length) + unit;
    const Integer rest = length % perLarger;
    return std::to_string(length / perLarger) + larger +
           (rest == 0 ? "" : std::to_string(rest) + unit);
}

std::pair<BigInteger, BigInteger> rangeOfDays(const Period& period) {
    return std::minmax(
        {period.length() * fewestDays[period.units()], period.length() * mostDays[period.units()]});
}

//! Whether one unit is a fixed multiple of the other.
bool sameFamily(TimeUnit left, TimeUnit right) {
    return (left < Months) == (right < Months);
}

BigInteger inDaysOrMonths(const Period& period) {
    return period.length() * daysOrMonths[period.units()];
}

Period checkedPeriod(BigInteger length, TimeUnit units) {
    QL_REQUIRE(length == Integer(length), "period length (" << length << ") out of range");
    return {Integer(length), units};
}

int sign(BigInteger n) {
    return int(n > 0) - int(n < 0);
}

} // namespace

TimeUnit checkedUnits(TimeUnit units) {
    const int number = units;
    QL_REQUIRE(number >= Days && number <= Years, "unknown time unit (" << number << ")");
    return units;
}

std::string shortPeriod(const Period& period) {
    switch (checkedUnits(period.units())) {
    case Days:
        return folded(period.length(), 'D', 7, 'W');
    case Weeks:
        return std::to_string(period.length()) + 'W';
    case Months:
        return folded(period.length(), 'M', 12, 'Y');
    default:
        return std::to_string(period.length()) + 'Y';
    }
}

Time yearFraction(const Period& period) {
    const Integer length = period.length();
    if (period.units() == Days && length > 0 && length % 7 == 0)
        return yearFraction(Period(length / 7, Weeks));
    return length / unitsPerYear[checkedUnits(period.units())];
}

Period multiplied(const Period& period, Integer factor) {
    return checkedPeriod(BigInteger(period.length()) * factor, period.units());
}

Period added(const Period& left, const Period& right) {
    const TimeUnit leftUnits = checkedUnits(left.units()), rightUnits = checkedUnits(right.units());
    if (left.length() == 0)
        return right;
    if (leftUnits == rightUnits)
        return checkedPeriod(BigInteger(left.length()) + right.length(), leftUnits);
    if (sameFamily(leftUnits, rightUnits))
        return checkedPeriod(inDaysOrMonths(left) + inDaysOrMonths(right),
                             std::min(leftUnits, rightUnits));
    QL_REQUIRE(right.length() == 0, "impossible addition between " << shortPeriod(left) << " and "
                                                                   << shortPeriod(right));
    return left;
}

int compare(const Period& left, const Period& right) {
    const TimeUnit leftUnits = checkedUnits(left.units()), rightUnits = checkedUnits(right.units());
    if (sameFamily(leftUnits, rightUnits) || left.length() == 0 || right.length() == 0)
        return sign(inDaysOrMonths(left) - inDaysOrMonths(right));

    const auto [leftLow, leftHigh] = rangeOfDays(left);
    const auto [rightLow, rightHigh] = rangeOfDays(right);
    QL_REQUIRE(leftHigh < rightLow || leftLow > rightHigh, "undecidable comparison between "
                                                               << shortPeriod(left) << " and "
                                                               << shortPeriod(right));
    return sign(leftLow - rightLow);
}

} // namespace QuantLib
