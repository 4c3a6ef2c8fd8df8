#include "evolver/memoryevolver.hpp"

#include "math/matrices.hpp"

namespace scenariogenerator {

MultiPath IEvolver::multipath(Size scen) const {
    requireScenario(scen);
    std::vector<QuantLib::Path> paths;
    for (const auto& model : results_) {
        Array values(model.size());
        for (Size t = 0; t < model.size(); ++t)
            values[t] = model[t].data().at(scen - 1).first;
        paths.emplace_back(genInfo.timeGrid, values);
    }
    return paths;
}

std::vector<Real> IEvolver::multipath_t_pos(Size scen, Size tPos) const {
    requireScenario(scen);
    QL_REQUIRE(tPos > 0, "timePosition must be positive");
    QL_REQUIRE(tPos <= genInfo.timeCount, "timePosition is greater than timeCount");
    std::vector<Real> values;
    for (const auto& model : results_)
        values.push_back(model.at(tPos - 1).data().at(scen - 1).first);
    return values;
}

Matrix IEvolver::mean() const {
    requireGenerated();
    Matrix means = QuantLib::MatrixFactory::zeros(genInfo.timeCount, genInfo.modelCount);
    for (Size t = 0; t < means.rows(); ++t)
        for (Size i = 0; i < means.columns(); ++i)
            means[t][i] = results_.at(i).at(t).mean();
    return means;
}

Matrix IEvolver::statistics_noArg(StaticCalcNoArgType kind) const {
    requireGenerated();
    QL_REQUIRE(kind == StaticCalcNoArgType::Mean,
               "unknown StaticCalcNoArgType (" << int(kind) << ")");
    return mean();
}

void IEvolver::requireGenerated() const {
    QL_REQUIRE(genInfo.generated, "scenario is not generated.");
}

void IEvolver::requireScenario(Size scen) const {
    requireGenerated();
    QL_REQUIRE(scen > 0, "scenCount must be positive");
    QL_REQUIRE(scen <= genInfo.sampleNum, "scenCount is greater than sampleNum");
}

} // namespace scenariogenerator
