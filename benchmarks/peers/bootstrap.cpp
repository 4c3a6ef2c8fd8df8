// Bootstraps won swap curves with the library's own piecewise curve.
// Arguments: the number of curves, then a tenor and a quote for each pillar, two of cash first.
#include "indexes/krwcd.hpp"
#include "time/southkorea.hpp"
#include "timing.hpp"

#include <ql/termstructures/yield/piecewiseyieldcurve.hpp>
#include <ql/termstructures/yield/ratehelpers.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>
#include <ql/utilities/dataparsers.hpp>

using namespace QuantLib;

int main(int count, char** arguments) {
    const Date today(5, March, 2021);
    Settings::instance().evaluationDate() = today;
    const SouthKoreaExt calendar;
    const Actual365Fixed dayCounter;
    const auto index = ext::make_shared<KrwCD>(3 * Months);

    const auto bootstrap = [&] {
        std::vector<ext::shared_ptr<RateHelper>> helpers;
        for (int i = 2; i + 1 < count; i += 2) {
            const Period tenor = PeriodParser::parse(arguments[i]);
            const Rate quote = std::stod(arguments[i + 1]);
            if (helpers.size() < 2)
                helpers.push_back(ext::make_shared<DepositRateHelper>(
                    quote, tenor, 0, calendar, ModifiedFollowing, false, dayCounter));
            else
                helpers.push_back(ext::make_shared<SwapRateHelper>(
                    quote, tenor, calendar, Quarterly, ModifiedFollowing, dayCounter, index));
        }
        PiecewiseYieldCurve<ZeroYield, Linear>(today, helpers, dayCounter).discount(1.0);
    };
    reportBestTime([&] {
        for (int left = std::stoi(arguments[1]); left > 0; --left)
            bootstrap();
    });
}
