#include "models/hullwhite.hpp"

#include "math/meanreversion.hpp"
#include "math/parameters.hpp"
#include "models/processes/hullwhiteprocess.hpp"
#include "termstructures/curvefunctions.hpp"

namespace scenariogenerator {

using QuantLib::HullWhite1FactorProcess;

HullWhite1Factor_Model::HullWhite1Factor_Model(const std::string& name,
                                               const std::string& modelType,
                                               const Handle<YieldTermStructure>& fittingCurve,
                                               const Parameter& alphaPara,
                                               const Parameter& sigmaPara)
: FittedRateModel(name, modelType, fittingCurve, alphaPara, sigmaPara) {
    for (Parameter& argument : arguments_)
        resetTimes(argument, curve().referenceDate(), curve().calendar(), curve().dayCounter());
    process_ =
        ext::make_shared<HullWhite1FactorProcess>(fittingCurve, arguments_[0], arguments_[1]);
}

Parameter HullWhite1Factor_Model::simulatedSpeed() const {
    Parameter speed = alphaPara();
    if (speed(0.0) < 0.0)
        for (Size i = 0; i < speed.size(); ++i)
            speed.setParam(i, std::max(speed.params()[i], 0.0));
    return speed;
}

ext::shared_ptr<QuantLib::GridProcess>
HullWhite1Factor_Model::newProcess(const TimeGridExt&) const {
    return ext::make_shared<HullWhite1FactorProcess>(termStructure(), simulatedSpeed(),
                                                     sigmaPara());
}

void HullWhite1Factor_Model::analytic_value(Array& out, const TimeGridExt& grid, int) const {
    const HullWhite1FactorProcess process(termStructure(), simulatedSpeed(), sigmaPara());
    for (Size i = 0; i < grid.size(); ++i)
        out[i] = process.alpha(grid[i]);
}

Real HullWhite1Factor_Model::logA(Time t, Time T) const {
    const Real loading = B(t, T), deviation = sigma(t) * loading;
    return std::log(QuantLib::discount(curve(), T) / QuantLib::discount(curve(), t)) +
           loading * instantaneousForward(curve(), t, false) -
           0.25 * deviation * deviation * B(0.0, 2.0 * t);
}

Real HullWhite1Factor_Model::optionDeviation(Time maturity) const {
    return sigma(maturity) *
           std::sqrt(QuantLib::reversionVariance(alphaPara()(maturity), 1.0, maturity));
}

} // namespace scenariogenerator
