#include "instruments/optionpoint.hpp"

#include "time/dates.hpp"

#include <ql/exercise.hpp>
#include <ql/instruments/payoffs.hpp>

namespace QuantLib {

OptionPoint::OptionPoint(const FlatMarket& market, const Option::arguments& terms)
: FlatMarket(market), maturity(terms.exercise->lastDate()) {
    const auto plain = ext::dynamic_pointer_cast<PlainVanillaPayoff>(terms.payoff);
    QL_REQUIRE(plain, "non-plain payoff given");
    type = plain->optionType();
    strike = plain->strike();
}

Real OptionPoint::payoff() const {
    return PlainVanillaPayoff(type, strike)(spot);
}

OptionPoint OptionPoint::maturingADayEarlier() const {
    OptionPoint earlier = *this;
    earlier.maturity = subtractDays(maturity, 1);
    return earlier;
}

Real perPercentagePoint(Real FlatMarket::*input, const OptionValue& value, OptionPoint point,
                        Real valueAtPoint) {
    point.*input += 1e-4;
    return 100.0 * (value(point) - valueAtPoint);
}

void addBumpedGreeks(OneAssetOption::results& results, const OptionValue& value,
                     const OptionPoint& point) {
    results.vega = perPercentagePoint(&FlatMarket::vol, value, point, results.value);
    results.rho = perPercentagePoint(&FlatMarket::rf, value, point, results.value);
    results.dividendRho = perPercentagePoint(&FlatMarket::div, value, point, results.value);
}

} // namespace QuantLib
