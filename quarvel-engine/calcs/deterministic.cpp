#include "calcs/deterministic.hpp"

#include "calcs/wrappercalc.hpp"
#include "math/arrays.hpp"
#include "termstructures/curvefunctions.hpp"
#include "time/periodparser.hpp"
#include "utilities/pointers.hpp"
#include "utilities/text.hpp"

#include <algorithm>

namespace scenariogenerator {
namespace {

Size firstLength(const std::vector<Array>& inputs, Size otherwise) {
    return inputs.empty() || inputs[0].empty() ? otherwise : inputs[0].size();
}

} // namespace

Array ConstantValueCalc::test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) {
    return Array(firstLength(inputs, grid.size()), v_);
}

ConstantArrayCalc::ConstantArrayCalc(std::string name, const std::vector<Real>& values)
: DeterministicCalc(std::move(name)), values_(values.begin(), values.end()) {
    QL_REQUIRE(!values_.empty(), "values is empty");
}

Array ConstantArrayCalc::analytic_path(const TimeGridExt& grid) const {
    return fitted(values_, grid.size());
}

Array ConstantArrayCalc::test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt&) {
    return fitted(values_, firstLength(inputs, values_.size()));
}

YieldCurveValueCalc::YieldCurveValueCalc(std::string name,
                                         const ext::shared_ptr<YieldTermStructure>& ts,
                                         std::string output_type, QuantLib::Compounding compounding)
: DeterministicCalc(std::move(name)), curve_(QuantLib::notEmpty(ts)),
  outputType_(std::move(output_type)), compounding_(compounding) {}

Array YieldCurveValueCalc::analytic_path(const TimeGridExt& grid) const {
    Array path(grid.size());
    pre_calculation(grid, path);
    return path;
}

Array YieldCurveValueCalc::test_calc_arr(const std::vector<Array>& inputs,
                                         const TimeGridExt& grid) {
    requireInputs(inputs, 1);
    return fitted(analytic_path(grid), std::min(inputs[0].size(), grid.size()));
}

void YieldCurveValueCalc::pre_calculation(const TimeGridExt& grid, Array& out) const {
    using QuantLib::Annual;
    const auto fill = [&](auto value) {
        std::transform(grid.begin(), grid.end(), out.begin(), value);
    };
    const std::string kind = QuantLib::upperCased(outputType_);
    if (kind == "SPOT")
        return fill([&](Time t) { return zeroRate(*curve_, t, compounding_, Annual, true); });
    if (kind == "DISCOUNT")
        return fill([&](Time t) { return discount(*curve_, t, true); });

    QL_REQUIRE(kind.find("FORWARD") != std::string::npos,
               "unknown return type : "
                   << outputType_
                   << "\navailable - spot, forward_(1Y, 3M, ... , ex - forward_3m), discount");
    // Without an underscore the whole text is taken for the tenor, and the parser refuses it.
    const Time tenor = QuantLib::PeriodParserExt::parse_yearfrac(kind.substr(kind.find('_') + 1));
    fill([&](Time t) { return forwardRate(*curve_, t, t + tenor, compounding_, Annual, true); });
}

} // namespace scenariogenerator
