#include "calcs/bondposition.hpp"

#include "calcs/couponcount.hpp"
#include "math/exponentials.hpp"
#include "termstructures/curvefunctions.hpp"
#include "time/periodparser.hpp"
#include "utilities/nametable.hpp"
#include "utilities/pointers.hpp"

namespace scenariogenerator {

using QuantLib::PeriodParserExt;

FixedRateCMBondPositionCalc::FixedRateCMBondPositionCalc(
    std::string name, const ext::shared_ptr<ProcessValue>& pv, Real notional, Rate fixedRate,
    const Period& couponTenor, const Period& maturity,
    const ext::shared_ptr<YieldTermStructure>& discountCurve)
: PositionCalc(std::move(name), {pv}), notional_(notional), fixedRate_(fixedRate),
  couponPeriod_(PeriodParserExt::parse_yearfrac(couponTenor)),
  maturity_(PeriodParserExt::parse_yearfrac(maturity)),
  flowCount_(couponCount(maturity_, couponPeriod_)), curve_(QuantLib::notEmpty(discountCurve)) {
    QL_REQUIRE(couponPeriod_ > 0.0, "compoundFactor is not positive : " << couponPeriod_);
    QL_REQUIRE(maturity_ > 0.0, "maturity_t is not positive : " << maturity_);
    QL_REQUIRE(flowCount_ > 0, "no cashflow exist : " << flowCount_);
}

void FixedRateCMBondPositionCalc::prepare(const TimeGridExt& grid) {
    PositionCalc::prepare(grid);
    readCurve();
}

Array FixedRateCMBondPositionCalc::test_calc_arr(const std::vector<Array>& inputs,
                                                 const TimeGridExt& grid) {
    checkInputs(inputs);
    readCurve();
    return PositionCalc::test_calc_arr(inputs, grid);
}

void FixedRateCMBondPositionCalc::readCurve() {
    const auto pay = [this](Time t, Real amount) {
        flows_.push_back({t, amount, zeroRate(*curve_, t, QuantLib::Continuous)});
    };
    const Real coupon = notional_ * fixedRate_ * couponPeriod_;
    flows_.clear();
    for (Size j = 1; j < flowCount_; ++j)
        pay(j * couponPeriod_, coupon);
    pay(maturity_, notional_ + coupon);
}

void FixedRateCMBondPositionCalc::calculate_path(const Paths& paths, const TimeGridExt&,
                                                 Array& out) const {
    const Array& r = *paths[0];
    discounts_.resize(out.size());
    std::fill(out.begin(), out.end(), 0.0);
    for (const Flow& flow : flows_) {
        for (Size i = 0; i < out.size(); ++i)
            discounts_[i] = -(flow.zeroRate + (r[i] - r[0])) * flow.time;
        exponentiate(discounts_);
        for (Size i = 0; i < out.size(); ++i)
            out[i] += flow.amount * discounts_[i];
    }
}

int FixedRateCMBondPositionCalc::get_output_map(const std::string& output) const {
    const QuantLib::NameTable<int> codes{{"duration", 1}, {"convexity", 2}};
    return codes.parse(output, "unknown output : " + output);
}

} // namespace scenariogenerator
