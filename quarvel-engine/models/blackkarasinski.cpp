#include "models/blackkarasinski.hpp"

#include "math/meanreversion.hpp"
#include "math/parameters.hpp"

namespace scenariogenerator {

using QuantLib::BK1FactorProcess, QuantLib::reversionVariance;

BK1F_Model::BK1F_Model(const std::string& name, const std::string& modelType,
                       const Handle<YieldTermStructure>& fittingCurve, const Parameter& alphaPara,
                       const Parameter& sigmaPara, bool forward_measure)
: FittedRateModel(name, modelType, fittingCurve, alphaPara, sigmaPara),
  forwardMeasure_(forward_measure) {
    process_ = processWith({});
}

ext::shared_ptr<BK1FactorProcess> BK1F_Model::processWith(std::vector<Real> shifts) const {
    return ext::make_shared<BK1FactorProcess>(termStructure(), alphaPara(), sigmaPara(),
                                              std::move(shifts));
}

ext::shared_ptr<QuantLib::GridProcess> BK1F_Model::newProcess(const TimeGridExt& grid) const {
    if (forwardMeasure_)
        calc_fitting_theta_forward(grid);
    return processWith(fitting_alpha(grid));
}

void BK1F_Model::analytic_value(Array& out, const TimeGridExt& grid, int) const {
    out = processWith(fitting_alpha(grid))->expectedPath(grid);
}

std::vector<Real> BK1F_Model::calc_fitting_theta(const TimeGridExt& grid) const {
    const auto process = processWith(fitting_alpha(grid));
    process->set_mutable_value_preset(grid);
    // The last point starts no step, and repeats the drift of the one before it.
    std::vector<Real> theta = process->theta();
    theta.resize(grid.size(), theta.empty() ? 0.0 : theta.back());
    return theta;
}

std::vector<DebugPrintInfo> BK1F_Model::debug_value_print(const TimeGridExt& grid) const {
    std::vector<DebugPrintInfo> report = FittedRateModel::debug_value_print(grid);
    appendListed(report, {{"FITTINGALPHA", fitting_alpha(grid)},
                          {"FITTINGTHETA", calc_fitting_theta(grid)}});
    return report;
}

Real BK1F_Model::optionDeviation(Time maturity) const {
    const Real a = alphaPara()(maturity);
    if (a < QuantLib::leastSpeed)
        return std::sqrt(maturity) * average(sigmaPara(), maturity);

    // Each piece of sigma adds the variance of its own length.
    Real variance = 0.0;
    Time start = 0.0;
    for (const Time end : timesOf(sigmaPara())) {
        if (end > maturity)
            break;
        variance += reversionVariance(a, sigma(end), end - start);
        start = end;
    }
    return std::sqrt(variance + reversionVariance(a, sigma(maturity), maturity - start));
}

void BK1F_Model::scaleByLevel(const Array& path, Array& shocks) const {
    for (Size i = 1; i < path.size(); ++i)
        shocks[i] *= path[i - 1];
}

} // namespace scenariogenerator
