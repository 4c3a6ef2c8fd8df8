// The reference run's paths from the library's own processes, with no file. Argument: scenarios.
#include "timing.hpp"

#include <ql/math/randomnumbers/rngtraits.hpp>
#include <ql/methods/montecarlo/multipathgenerator.hpp>
#include <ql/processes/blackscholesprocess.hpp>
#include <ql/processes/hestonprocess.hpp>
#include <ql/processes/hullwhiteprocess.hpp>
#include <ql/processes/stochasticprocessarray.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/yield/flatforward.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

#include <string>

using namespace QuantLib;

int main(int, char** arguments) {
    const long scenarios = std::stol(arguments[1]);
    const Date today(1, January, 2021);
    const auto flat = [&](Rate rate) {
        return Handle<YieldTermStructure>(
            ext::make_shared<FlatForward>(today, rate, Actual365Fixed()));
    };
    const Handle<Quote> spot(ext::make_shared<SimpleQuote>(100.0));
    const Handle<BlackVolTermStructure> volatility(
        ext::make_shared<BlackConstantVol>(today, NullCalendar(), 0.2, Actual365Fixed()));

    // The library's array takes one-factor processes only, so Heston runs beside it.
    const auto rateAndStock = ext::make_shared<StochasticProcessArray>(
        std::vector<ext::shared_ptr<StochasticProcess1D>>{
            ext::make_shared<HullWhiteProcess>(flat(0.03), 0.1, 0.01),
            ext::make_shared<BlackScholesMertonProcess>(spot, flat(0.01), flat(0.03), volatility)},
        Matrix{{1.0, 0.3}, {0.3, 1.0}});
    const auto heston =
        ext::make_shared<HestonProcess>(flat(0.03), flat(0.01), spot, 0.04, 1.5, 0.04, 0.4, -0.7);

    const TimeGrid grid(30.0, 360);
    const auto generate = [&](const ext::shared_ptr<StochasticProcess>& process, BigNatural seed) {
        const MultiPathGenerator<PseudoRandom::rsg_type> paths(
            process, grid, PseudoRandom::make_sequence_generator(2 * 360, seed));
        for (long i = 0; i < scenarios; ++i)
            paths.next();
    };
    reportBestTime([&] {
        generate(rateAndStock, 1);
        generate(heston, 2);
    });
}
