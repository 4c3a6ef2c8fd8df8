#include "models/equilibriumratemodel.hpp"

#include "time/dates.hpp"
#include "time/evaluationdate.hpp"

#include <ql/termstructures/yield/zerocurve.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>

namespace scenariogenerator {
namespace {

//! Linear in zero rates whose node k lies at exactly k / 4 years, whatever its date's day count.
class QuarterlyZeroCurve : public QuantLib::ZeroCurve {
  public:
    QuarterlyZeroCurve(const Date& today, const std::function<Rate(Time)>& zeroRateAt)
    : QuantLib::ZeroCurve(today, QuantLib::Actual365Fixed()) {
        calendar_ = QuantLib::NullCalendar();
        for (int k = 1; k <= 400; ++k) {
            dates_.push_back(addPeriod(today, Period(3 * k, QuantLib::Months)));
            times_.push_back(0.25 * k);
            data_.push_back(zeroRateAt(times_.back()));
        }
        setupInterpolation();
        interpolation_.update();
    }
};

} // namespace

void EquilibriumRateModel::analytic_value(Array& out, const TimeGridExt& grid, int) const {
    for (Size i = 0; i < grid.size(); ++i) {
        const Real decay = std::exp(-alpha() * grid[i]);
        out[i] = r0() * decay + longterm() * (1.0 - decay);
    }
}

boost::shared_ptr<YieldTermStructure> EquilibriumRateModel::model_yieldcurve() const {
    return boost::make_shared<QuarterlyZeroCurve>(QuantLib::evaluationDate(), [this](Time t) {
        return (B(0.0, t) * r0() - logA(0.0, t)) / t;
    });
}

} // namespace scenariogenerator
