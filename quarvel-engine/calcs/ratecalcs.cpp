#include "calcs/ratecalcs.hpp"

#include "math/arrays.hpp"
#include "math/exponentials.hpp"
#include "time/periodparser.hpp"

namespace scenariogenerator {
namespace {

using QuantLib::PeriodParserExt;

const ext::shared_ptr<ProcessValue>& rateModel(const ext::shared_ptr<ProcessValue>& pv) {
    QL_REQUIRE(dynamic_cast<const IR_ProcessModel*>(pv.get()), "interest rate model is required");
    return pv;
}

//! The time after which interest earns interest.
Time compoundingPeriod(Compounding compounding, Time t) {
    switch (compounding) {
    case QuantLib::Simple:
        return t;
    case QuantLib::Compounded:
        return 1.0;
    case QuantLib::SimpleThenCompounded:
        return std::min(t, 1.0);
    default:
        QL_FAIL("unknown compounding convention (" << int(compounding) << ")");
    }
}

//! As convert_rate of exp(r t), for a path of continuous rates r and with one exponential each.
void convertRates(Array& rates, Compounding compounding, Time t) {
    if (compounding == QuantLib::Continuous)
        return;
    // (exp(r h) - 1) / h
    const Time h = compoundingPeriod(compounding, t), perYear = 1.0 / h;
    rates *= h;
    exponentiate(rates);
    for (Real& rate : rates)
        rate = (rate - 1.0) * perYear;
}

} // namespace

Rate convert_rate(Real compound, Compounding compounding, Time t) {
    if (compounding == QuantLib::Continuous)
        return std::log(compound) / t;
    const Time h = compoundingPeriod(compounding, t);
    return (std::pow(compound, h / t) - 1.0) / h;
}

RateCalc::RateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv)
: UnaryWrapperCalc(std::move(name), rateModel(pv)) {}

void RateCalc::prepare(const TimeGridExt& grid) {
    UnaryWrapperCalc::prepare(grid);
    precalculate(grid);
}

Array RateCalc::test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) {
    checkInputs(inputs);
    Array out(grid.size(), 0.0);
    calculateDirectly(fitted(inputs[0], grid.size()), grid, out);
    return fitted(out, std::min(inputs[0].size(), grid.size()));
}

// Spot rates

SpotRateCalc::SpotRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                           const Period& maturityTenor, Compounding compounding)
: SpotRateCalc(std::move(name), pv, PeriodParserExt::parse_yearfrac(maturityTenor), compounding) {}

void SpotRateCalc::precalculate(const TimeGridExt& grid) {
    record_ = model().preCalculatedValues_spot_calc(grid, maturity_);
}

void SpotRateCalc::calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const {
    model().spot_calc(grid, path, out, maturity_, record_);
    convertRates(out, compounding_, maturity_);
}

void SpotRateCalc::calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const {
    model().spot_calc(grid, path, out, maturity_);
    convertRates(out, compounding_, maturity_);
}

// Forward rates

ForwardRateCalc::ForwardRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                                 const Period& startTenor, const Period& maturityTenor,
                                 Compounding compounding)
: ForwardRateCalc(std::move(name), pv, PeriodParserExt::parse_yearfrac(startTenor),
                  maturityTenor.length() == 0 ? 0.0001
                                              : PeriodParserExt::parse_yearfrac(maturityTenor),
                  compounding) {}

void ForwardRateCalc::precalculate(const TimeGridExt& grid) {
    records_ = model().preCalculatedValues_forward_calc(grid, start_, tenor_);
}

void ForwardRateCalc::calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const {
    model().forward_calc(grid, path, out, start_, tenor_, records_);
    convertRates(out, compounding_, tenor_);
}

void ForwardRateCalc::calculateDirectly(const Array& path, const TimeGridExt& grid,
                                        Array& out) const {
    model().forward_calc(grid, path, out, start_, tenor_);
    convertRates(out, compounding_, tenor_);
}

// Discount bonds

DiscountBondCalc::DiscountBondCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                                   const Period& maturityTenor)
: DiscountBondCalc(std::move(name), pv, PeriodParserExt::parse_yearfrac(maturityTenor)) {}

void DiscountBondCalc::precalculate(const TimeGridExt& grid) {
    record_ = model().preCalculatedValues_discountBond_calc(grid, maturity_);
}

void DiscountBondCalc::calculate_path(const Array& path, const TimeGridExt& grid,
                                      Array& out) const {
    model().discountBond_calc(grid, path, out, maturity_, record_);
}

void DiscountBondCalc::calculateDirectly(const Array& path, const TimeGridExt& grid,
                                         Array& out) const {
    model().discountBond_calc(grid, path, out, maturity_);
}

// Bond returns

DiscountBondReturnCalc::DiscountBondReturnCalc(std::string name,
                                               const ext::shared_ptr<ProcessValue>& pv,
                                               const Period& maturityTenor, bool isConstantMaturity)
: DiscountBondReturnCalc(std::move(name), pv, PeriodParserExt::parse_yearfrac(maturityTenor),
                         isConstantMaturity) {}

void DiscountBondReturnCalc::precalculate(const TimeGridExt& grid) {
    if (isConstant_)
        record_ = model().preCalculatedValues_discountBondReturnConstMaturity_calc(grid, maturity_);
    else
        record_ = model().preCalculatedValues_discountBondReturn_calc(grid, maturity_);
}

void DiscountBondReturnCalc::calculate_path(const Array& path, const TimeGridExt& grid,
                                            Array& out) const {
    if (isConstant_)
        model().discountBondReturnConstMaturity_calc(grid, path, out, maturity_, record_);
    else
        model().discountBondReturn_calc(grid, path, out, maturity_, record_);
}

void DiscountBondReturnCalc::calculateDirectly(const Array& path, const TimeGridExt& grid,
                                               Array& out) const {
    if (isConstant_)
        model().discountBondReturnConstMaturity_calc(grid, path, out, maturity_);
    else
        model().discountBondReturn_calc(grid, path, out, maturity_);
}

// Discount factors

void DiscountFactorCalc::calculate_path(const Array& path, const TimeGridExt& grid,
                                        Array& out) const {
    Real logarithm = out.at(0) = 0.0;
    for (Size i = 1; i < out.size(); ++i)
        out[i] = logarithm -= path[i - 1] * grid.dt(i - 1);
    exponentiate(out);
}

} // namespace scenariogenerator
