#include "calcs/mathexpr.hpp"

namespace scenariogenerator {
namespace {

std::vector<std::string> variableNames(Size sources) {
    std::vector<std::string> names;
    for (Size k = 1; k <= sources; ++k)
        names.push_back("x" + std::to_string(k));
    names.insert(names.end(), {"t", "t_idx"});
    return names;
}

} // namespace

MathExprFunctionWrapperCalc::MathExprFunctionWrapperCalc(std::string name,
                                                         const ProcessValues& pv_arr,
                                                         std::string expr)
: MultaryWrapperCalc(std::move(name), pv_arr), text_(std::move(expr)),
  expression_(text_, variableNames(pv_arr.size())) {}

void MathExprFunctionWrapperCalc::calculate_path(const Paths& paths, const TimeGridExt& grid,
                                                 Array& out) const {
    const Size n = sources().size();
    QL_REQUIRE(paths.size() == n,
               "array size(" << paths.size() << ") must be same to inputs size(" << n << ")");

    Real* const arguments = expression_.arguments();
    for (Size i = 0; i < out.size(); ++i) {
        for (Size k = 0; k < n; ++k)
            arguments[k] = (*paths[k])[i];
        arguments[n] = grid[i];
        arguments[n + 1] = Real(i);
        out[i] = expression_.value();
    }
}

} // namespace scenariogenerator
