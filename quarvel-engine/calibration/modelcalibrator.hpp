#pragma once

#include "models/processvalue.hpp"

#include <ql/math/optimization/constraint.hpp>
#include <ql/math/optimization/method.hpp>
#include <ql/models/calibrationhelper.hpp>

#include <vector>

namespace QuantLib {

//! Fits a short-rate model to swaption helpers.
class ModelCalibrator {
  public:
    //! Returns all of the model's parameters, in the order of the mask.
    /*! The model keeps them, and each helper keeps an engine on the model. */
    std::vector<Real>
    calibrate_model(const ext::shared_ptr<scenariogenerator::ProcessValue>& processModel,
                    const std::vector<ext::shared_ptr<CalibrationHelper>>& helpers,
                    OptimizationMethod& method, const EndCriteria& criteria,
                    const Constraint& constraint = {}, const std::vector<Real>& weights = {},
                    const std::vector<bool>& fixParameters = {}) const;
};

} // namespace QuantLib
