// The work of bench_calibration.py on the library's own curve and model.
#include "timing.hpp"

#include <ql/currencies/asia.hpp>
#include <ql/indexes/iborindex.hpp>
#include <ql/math/optimization/levenbergmarquardt.hpp>
#include <ql/models/shortrate/calibrationhelpers/swaptionhelper.hpp>
#include <ql/models/shortrate/onefactormodels/hullwhite.hpp>
#include <ql/pricingengines/swaption/jamshidianswaptionengine.hpp>
#include <ql/quotes/simplequote.hpp>
#include <ql/termstructures/yield/zerocurve.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

using namespace QuantLib;

namespace {

void calibrate(const Handle<YieldTermStructure>& curve) {
    const Actual365Fixed act365;
    const auto index =
        ext::make_shared<IborIndex>("Default", 3 * Months, 1, KRWCurrency(), NullCalendar(),
                                    ModifiedFollowing, false, act365, curve);
    const auto model = ext::make_shared<HullWhite>(curve, 0.1, 0.01);

    const std::vector<Integer> years{1, 2, 3, 5, 7, 10};
    std::vector<ext::shared_ptr<CalibrationHelper>> helpers;
    for (const Integer expiry : years) {
        for (const Integer tenor : years) {
            const Handle<Quote> volatility(
                ext::make_shared<SimpleQuote>(0.35 - 0.008 * (expiry + tenor)));
            const auto helper =
                ext::make_shared<SwaptionHelper>(expiry * Years, tenor * Years, volatility, index,
                                                 3 * Months, act365, act365, curve);
            helper->setPricingEngine(ext::make_shared<JamshidianSwaptionEngine>(model));
            helpers.push_back(helper);
        }
    }
    LevenbergMarquardt method;
    model->calibrate(helpers, method, EndCriteria(1000, 100, 1e-8, 1e-8, 1e-8));
}

} // namespace

int main() {
    const Date today(15, March, 2021);
    Settings::instance().evaluationDate() = today;
    const std::vector<Date> dates{today, today + 1 * Years, today + 5 * Years, today + 10 * Years,
                                  today + 30 * Years};
    const std::vector<Rate> rates{0.015, 0.015, 0.02, 0.024, 0.026};
    const Handle<YieldTermStructure> curve(
        ext::make_shared<ZeroCurve>(dates, rates, Actual365Fixed()));
    reportBestTime([&] { calibrate(curve); });
}
