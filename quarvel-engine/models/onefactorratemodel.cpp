#include "models/onefactorratemodel.hpp"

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

Real IR_1FactorModel::onefactor_discountBond(Time t, Time T, Rate x) const {
    QL_REQUIRE(T >= t, "time interval(maturity - now) must be positive - " << T - t);
    return discountBond(t, T, x);
}

Rate IR_1FactorModel::onefactor_spot(Time t, Time term, Rate x) const {
    QL_REQUIRE(term >= 0.0, "time interval(spot_maturity_t - now) must be positive - " << term - t);
    return -std::log(discountBond(t, t + term, x)) / term;
}

Rate IR_1FactorModel::onefactor_forward(Time t, Time start, Time term, Rate x) const {
    QL_REQUIRE(start >= 0.0, "time interval(now - start_t) must be positive - " << start - t);
    return std::log(discountBond(t, t + start, x) / discountBond(t, t + start + term, x)) / term;
}

ext::shared_ptr<YieldTermStructure> IR_1FactorModel::build_model_yieldcurve(Rate r0) const {
    return ext::make_shared<QuarterlyZeroCurve>(
        QuantLib::evaluationDate(), [&](Time t) { return (B(0.0, t) * r0 - logA(0.0, t)) / t; });
}

IR_ProcessModel::Record IR_1FactorModel::loadings(const TimeGridExt& grid,
                                                  const Array& terms) const {
    Record record;
    record.B_arr = record.sigma_arr = Array(grid.size(), 0.0);
    for (Size i = 0; i < grid.size(); ++i) {
        record.B_arr[i] = B(grid[i], grid[i] + terms[i]);
        record.sigma_arr[i] = sigma(grid[i]);
    }
    return record;
}

void IR_1FactorModel::factorTerms(const Record& record, const Array& path, Array& output) const {
    for (Size i = 0; i < path.size(); ++i)
        output[i] = -record.B_arr[i] * path[i];
}

void IR_1FactorModel::priceShocks(const Record& record, const Array& path, Array& output) const {
    const Array& z = orZeros(random_[0], path.size());
    for (Size i = 1; i < path.size(); ++i)
        output[i] = record.B_arr[i] * record.sigma_arr[i] * z[i];
    scaleByLevel(path, output);
}

const IR_1FactorModel& asOneFactorModel(const ext::shared_ptr<ProcessValue>& value) {
    const auto* model = dynamic_cast<const IR_1FactorModel*>(value.get());
    QL_REQUIRE(model, "not support function");
    return *model;
}

} // namespace scenariogenerator
