#include "calcs/mathexpr.hpp"

namespace scenariogenerator {

void MathExprFunctionWrapperCalc::initialize() {
    std::vector<std::string> variables;
    for (Size k = 1; k <= sources().size(); ++k)
        variables.push_back("x" + std::to_string(k));
    variables.insert(variables.end(), {"t", "t_idx"});
    expression_ = std::make_unique<QuantLib::Expression>(text_, variables);
}

void MathExprFunctionWrapperCalc::calculate_path(const Paths& paths, const TimeGridExt& grid,
                                                 Array& out) const {
    const Size n = sources().size();
    QL_REQUIRE(paths.size() == n,
               "array size(" << paths.size() << ") must be same to inputs size(" << n << ")");

    Real* const arguments = expression_->arguments();
    for (Size i = 0; i < out.size(); ++i) {
        for (Size k = 0; k < n; ++k)
            arguments[k] = (*paths[k])[i];
        arguments[n] = grid[i];
        arguments[n + 1] = Real(i);
        out[i] = expression_->value();
    }
}

} // namespace scenariogenerator
