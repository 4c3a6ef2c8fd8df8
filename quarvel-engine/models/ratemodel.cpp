#include "models/ratemodel.hpp"

#include "math/exponentials.hpp"
#include "termstructures/curvefunctions.hpp"
#include "termstructures/curveongrid.hpp"
#include "time/dates.hpp"

#include <algorithm>

namespace scenariogenerator {
namespace {

void requirePrepared(const IR_ProcessModel::Record& record, const Array& path,
                     const Array& output) {
    QL_REQUIRE(record.B_arr.size() == path.size() && output.size() == path.size(),
               "the path, the output and the prepared values must have the size of the time grid");
}

void copyFixings(const Array& fixings, Array& output) {
    std::copy_n(fixings.begin(), std::min(fixings.size(), output.size()), output.begin());
}

} // namespace

ext::shared_ptr<YieldTermStructure> IR_ProcessModel::model_yieldcurve() const {
    unsupported("model_yieldcurve");
}

ext::shared_ptr<QuantLib::PricingEngine> IR_ProcessModel::swaption_engine() const {
    unsupported("swaption_engine");
}

// Spot rates

IR_ProcessModel::Record IR_ProcessModel::preCalculatedValues_spot_calc(const TimeGridExt& grid,
                                                                       Time maturity) const {
    return preCalculatedValues_discountBond_calc(grid, maturity);
}

void IR_ProcessModel::spot_calc(const TimeGridExt&, const Array& path, Array& output, Time maturity,
                                const Record& record) const {
    bondLogs(record, path, output);
    output *= -1.0 / maturity;
}

void IR_ProcessModel::spot_calc(const TimeGridExt& grid, const Array& path, Array& output,
                                Time maturity) const {
    spot_calc(grid, path, output, maturity, preCalculatedValues_spot_calc(grid, maturity));
}

// Forward rates

IR_ProcessModel::Records IR_ProcessModel::preCalculatedValues_forward_calc(const TimeGridExt& grid,
                                                                           Time start,
                                                                           Time tenor) const {
    return {preCalculatedValues_discountBond_calc(grid, start),
            preCalculatedValues_discountBond_calc(grid, start + tenor)};
}

void IR_ProcessModel::forward_calc(const TimeGridExt&, const Array& path, Array& output, Time,
                                   Time tenor, const Records& records) const {
    QL_REQUIRE(records.size() == 2, "PreCalculatedValues_IRModel's size must 2");
    Array& atEnd = scratch(path.size());
    bondLogs(records[0], path, output);
    bondLogs(records[1], path, atEnd);
    output -= atEnd;
    output *= 1.0 / tenor;
}

void IR_ProcessModel::forward_calc(const TimeGridExt& grid, const Array& path, Array& output,
                                   Time start, Time tenor) const {
    forward_calc(grid, path, output, start, tenor,
                 preCalculatedValues_forward_calc(grid, start, tenor));
}

// Discount bonds

IR_ProcessModel::Record
IR_ProcessModel::preCalculatedValues_discountBond_calc(const TimeGridExt& grid, Time term) const {
    return bonds(grid, Array(grid.size(), term));
}

void IR_ProcessModel::discountBond_calc(const TimeGridExt&, const Array& path, Array& output, Time,
                                        const Record& record) const {
    bondPrices(record, path, output);
}

void IR_ProcessModel::discountBond_calc(const TimeGridExt& grid, const Array& path, Array& output,
                                        Time term) const {
    bondPrices(preCalculatedValues_discountBond_calc(grid, term), path, output);
}

// Bond returns

IR_ProcessModel::Record
IR_ProcessModel::preCalculatedValues_discountBondReturn_calc(const TimeGridExt& grid,
                                                             Time maturity) const {
    Array terms(grid.size());
    for (Size i = 0; i < grid.size(); ++i)
        terms[i] = std::max(maturity - grid[i], 0.0);
    return loadings(grid, terms);
}

void IR_ProcessModel::discountBondReturn_calc(const TimeGridExt& grid, const Array& path,
                                              Array& output, Time maturity,
                                              const Record& record) const {
    bondReturns(record, grid, path, output);
    const auto matured = std::upper_bound(grid.begin(), grid.end(), maturity) - grid.begin();
    std::fill(output.begin() + matured, output.end(), 0.0);
}

void IR_ProcessModel::discountBondReturn_calc(const TimeGridExt& grid, const Array& path,
                                              Array& output, Time maturity) const {
    discountBondReturn_calc(grid, path, output, maturity,
                            preCalculatedValues_discountBondReturn_calc(grid, maturity));
}

IR_ProcessModel::Record
IR_ProcessModel::preCalculatedValues_discountBondReturnConstMaturity_calc(const TimeGridExt& grid,
                                                                          Time tenor) const {
    return loadings(grid, Array(grid.size(), tenor));
}

void IR_ProcessModel::discountBondReturnConstMaturity_calc(const TimeGridExt& grid,
                                                           const Array& path, Array& output, Time,
                                                           const Record& record) const {
    bondReturns(record, grid, path, output);
}

void IR_ProcessModel::discountBondReturnConstMaturity_calc(const TimeGridExt& grid,
                                                           const Array& path, Array& output,
                                                           Time tenor) const {
    bondReturns(preCalculatedValues_discountBondReturnConstMaturity_calc(grid, tenor), grid, path,
                output);
}

// Libor rates

IR_ProcessModel::Record
IR_ProcessModel::preCalculatedValues_libor_calc(const TimeGridExt& grid,
                                                const LiborTerms& terms) const {
    Array accruals(grid.size());
    for (Size i = 0; i < grid.size(); ++i) {
        const Date& start = grid.date_at(i);
        accruals[i] = terms.dayCounter.yearFraction(
            start, advance(terms.calendar, start, terms.tenor, terms.convention, terms.endOfMonth));
    }
    Record record = bonds(grid, accruals);
    record.tau_arr = accruals;
    return record;
}

void IR_ProcessModel::libor_calc(const TimeGridExt&, const Array& path, Array& output,
                                 const Array& fixings, const Record& record) const {
    bondLogs(record, path, output);
    output *= -1.0;
    exponentiate(output);
    output -= 1.0;
    output /= record.tau_arr;
    copyFixings(fixings, output);
}

void IR_ProcessModel::libor_calc(const TimeGridExt& grid, const Array& path, Array& output,
                                 const Array& fixings, const LiborTerms& terms) const {
    if (!hasDirectIndexRates())
        unsupported("libor_calc");
    libor_calc(grid, path, output, fixings, preCalculatedValues_libor_calc(grid, terms));
}

// Swap rates

IR_ProcessModel::Records
IR_ProcessModel::preCalculatedValues_swap_calc(const TimeGridExt& grid,
                                               const SwapTerms& terms) const {
    Records records{preCalculatedValues_discountBond_calc(grid, terms.swapLength)};
    for (Size j = 0; j < terms.accruals.size(); ++j)
        records.push_back(preCalculatedValues_discountBond_calc(grid, terms.paymentTimes.at(j)));
    return records;
}

void IR_ProcessModel::swap_calc(const TimeGridExt&, const Array& path, Array& output,
                                const Array& fixings, const SwapTerms& terms,
                                const Records& records) const {
    Array &annuity = output, &prices = scratch(output.size());
    std::fill(annuity.begin(), annuity.end(), 0.0);
    for (Size j = 0; j < terms.accruals.size(); ++j) {
        bondPrices(records.at(j + 1), path, prices);
        prices *= terms.accruals[j];
        annuity += prices;
    }
    bondPrices(records.at(0), path, prices);
    for (Size i = 0; i < output.size(); ++i)
        output[i] = (1.0 - prices[i]) / annuity[i];
    copyFixings(fixings, output);
}

void IR_ProcessModel::swap_calc(const TimeGridExt& grid, const Array& path, Array& output,
                                const Array& fixings, const SwapTerms& terms) const {
    if (!hasDirectIndexRates())
        unsupported("swap_calc");
    swap_calc(grid, path, output, fixings, terms, preCalculatedValues_swap_calc(grid, terms));
}

// What the series share

IR_ProcessModel::Record IR_ProcessModel::bonds(const TimeGridExt& grid, const Array& terms) const {
    Record record = loadings(grid, terms);
    record.logA_arr = Array(grid.size());
    for (Size i = 0; i < grid.size(); ++i)
        record.logA_arr[i] = logA(grid[i], grid[i] + terms[i]);
    return record;
}

void IR_ProcessModel::bondLogs(const Record& record, const Array& path, Array& output) const {
    requirePrepared(record, path, output);
    factorTerms(record, path, output);
    output += record.logA_arr;
}

void IR_ProcessModel::bondPrices(const Record& record, const Array& path, Array& output) const {
    bondLogs(record, path, output);
    exponentiate(output);
}

void IR_ProcessModel::bondReturns(const Record& record, const TimeGridExt& grid, const Array& path,
                                  Array& output) const {
    requirePrepared(record, path, output);
    priceShocks(record, path, output);
    output.at(0) = 0.0;
    for (Size i = 1; i < output.size(); ++i) {
        const Time dt = grid.dt(i - 1);
        output[i] = path[i - 1] * dt - output[i] * std::sqrt(dt);
    }
}

Array& IR_ProcessModel::scratch(Size size) const {
    if (scratch_.size() != size)
        scratch_ = Array(size);
    return scratch_;
}

const Array& IR_ProcessModel::orZeros(const Array& series, Size size) const {
    if (series.size() == size)
        return series;
    if (zeros_.size() != size)
        zeros_ = Array(size, 0.0);
    return zeros_;
}

void IR_ProcessModel::unsupported(const char* operation) const {
    QL_FAIL("not support from this model( " << operation << " ) : " << model_type());
}

std::vector<DebugPrintInfo> IR_ProcessModel::debug_value_print_termstructure(
    const YieldTermStructure& curve, const TimeGridExt& grid, QuantLib::Compounding compounding,
    const std::vector<std::string>& names) {
    const QuantLib::CurveOnGrid onGrid(curve, grid);
    std::vector<DebugPrintInfo> report{{names[0], {}}, {names[1], {}}, {names[2], {}}};
    for (Size i = 0; i < grid.size(); ++i) {
        report[0].values.push_back(zeroRate(curve, grid[i], compounding, QuantLib::Annual));
        report[1].values.push_back(onGrid.precalculated_forward(i));
        report[2].values.push_back(onGrid.precalculated_discount(i));
    }
    return report;
}

} // namespace scenariogenerator
