#include "instruments/flatmarket.hpp"

#include "time/evaluationdate.hpp"

#include <ql/quotes/simplequote.hpp>
#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

namespace QuantLib {
namespace {

Handle<YieldTermStructure> flatCurve(const Date& referenceDate, Rate rate) {
    return Handle<YieldTermStructure>(
        ext::make_shared<FlatForward>(referenceDate, rate, Actual365Fixed(), Compounded, Annual));
}

Handle<BlackVolTermStructure> flatVolatility(const Date& referenceDate, Volatility vol) {
    return Handle<BlackVolTermStructure>(
        ext::make_shared<BlackConstantVol>(referenceDate, NullCalendar(), vol, Actual365Fixed()));
}

} // namespace

FlatMarket todaysMarket(Real x0, Rate rf, Rate div, Volatility vol) {
    return {x0, rf, div, vol, evaluationDate()};
}

FlatMarketProcess::FlatMarketProcess(const FlatMarket& market)
: GeneralizedBlackScholesProcess(Handle<Quote>(ext::make_shared<SimpleQuote>(market.spot)),
                                 flatCurve(market.referenceDate, market.div),
                                 flatCurve(market.referenceDate, market.rf),
                                 flatVolatility(market.referenceDate, market.vol)),
  market_(market) {}

ext::shared_ptr<FlatMarketProcess>
ProcessFactory::generalizedblackscholesprocess(Real x0, Rate rf, Rate div, Volatility vol) {
    return ext::make_shared<FlatMarketProcess>(todaysMarket(x0, rf, div, vol));
}

} // namespace QuantLib
