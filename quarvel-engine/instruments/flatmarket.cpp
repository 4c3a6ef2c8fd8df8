#include "instruments/flatmarket.hpp"

#include "time/evaluationdate.hpp"

#include <ql/quotes/simplequote.hpp>
#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

namespace QuantLib {

FlatMarket todaysMarket(Real x0, Rate rf, Rate div, Volatility vol) {
    return {x0, rf, div, vol, evaluationDate()};
}

ext::shared_ptr<GeneralizedBlackScholesProcess>
ProcessFactory::generalizedblackscholesprocess(const FlatMarket& market) {
    const Actual365Fixed dayCounter;
    const auto curve = [&](Rate rate) {
        return Handle<YieldTermStructure>(ext::make_shared<FlatForward>(
            market.referenceDate, rate, dayCounter, Compounded, Annual));
    };
    return ext::make_shared<GeneralizedBlackScholesProcess>(
        Handle<Quote>(ext::make_shared<SimpleQuote>(market.spot)), curve(market.div),
        curve(market.rf),
        Handle<BlackVolTermStructure>(ext::make_shared<BlackConstantVol>(
            market.referenceDate, NullCalendar(), market.vol, dayCounter)));
}

} // namespace QuantLib
