#include "models/onefactorratemodel.hpp"

namespace scenariogenerator {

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

const IR_1FactorModel& asOneFactorModel(const boost::shared_ptr<ProcessValue>& value) {
    const auto* model = dynamic_cast<const IR_1FactorModel*>(value.get());
    QL_REQUIRE(model, "not support function");
    return *model;
}

} // namespace scenariogenerator
