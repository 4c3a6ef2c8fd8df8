#include "instruments/money.hpp"

namespace QuantLib {

const Money& inCurrencyOf(const Money& other, const Money& operand) {
    if (operand.currency().name() == other.currency().name())
        return operand;

    const Money::Settings& settings = Money::Settings::instance();
    switch (settings.conversionType()) {
    case Money::BaseCurrencyConversion:
        QL_REQUIRE(!settings.baseCurrency().empty(), "no base currency set");
        [[fallthrough]];
    case Money::AutomatedConversion:
        QL_FAIL("not implemented");
    default:
        QL_FAIL("currency mismatch and no conversion specified");
    }
}

int compare(const Money& left, const Money& right) {
    if (left < inCurrencyOf(left, right))
        return -1;
    return left == right ? 0 : 1;
}

} // namespace QuantLib
