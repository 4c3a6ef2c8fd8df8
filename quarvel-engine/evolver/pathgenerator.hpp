#pragma once

#include "models/esgmodel.hpp"
#include "randomnumbers/irsgwrapper.hpp"

namespace scenariogenerator {

//! Turns one random vector into one path for each model.
/*! The vector has a block of steps for each factor, model after model. */
class MultiPathGeneratorPerformanceNoGSG {
  public:
    MultiPathGeneratorPerformanceNoGSG(ext::shared_ptr<EsgModel> esgModel, const TimeGridExt& grid);

    //! Draws once, and evolves the models. The next call overwrites the paths.
    const MultiPath& next_with_rng(const QuantLib::IRsgWrapper& rsg);

  private:
    ext::shared_ptr<EsgModel> esgModel_;
    TimeGridExt timeGrid_;
    MultiPath next_;
    std::vector<Real> correlatedRnd_;
};

} // namespace scenariogenerator
