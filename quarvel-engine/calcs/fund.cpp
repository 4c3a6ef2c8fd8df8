#include "calcs/fund.hpp"

namespace scenariogenerator {

FundWrapperCalc::FundWrapperCalc(std::string name, std::vector<Real> weights,
                                 const ProcessValues& pv_arr)
: MultaryWrapperCalc(std::move(name), pv_arr), weights_(std::move(weights)) {
    QL_REQUIRE(!weights_.empty(), "weights is empty");
    QL_REQUIRE(weights_.size() == pv_arr.size(), "processvalues and weights must be same size");
}

void FundWrapperCalc::calculate_path(const Paths& paths, const TimeGridExt&, Array& out) const {
    const Size n = weights_.size();
    QL_REQUIRE(paths.size() == n,
               "array size(" << paths.size() << ") must be same to weights size(" << n << ")");

    for (Size i = 0; i < out.size(); ++i)
        out[i] = (*paths[0])[i] * weights_[0];
    for (Size k = 1; k < n; ++k)
        for (Size i = 0; i < out.size(); ++i)
            out[i] += (*paths[k])[i] * weights_[k];
}

} // namespace scenariogenerator
