#include "evolver/pathgenerator.hpp"

#include "randomnumbers/correlation.hpp"

namespace scenariogenerator {

MultiPathGeneratorPerformanceNoGSG::MultiPathGeneratorPerformanceNoGSG(
    ext::shared_ptr<EsgModel> esgModel, const TimeGridExt& grid)
: esgModel_(std::move(esgModel)), timeGrid_(grid), next_(esgModel_->size(), grid),
  correlatedRnd_(esgModel_->factor_size() * (grid.size() - 1)) {}

const MultiPath&
MultiPathGeneratorPerformanceNoGSG::next_with_rng(const QuantLib::IRsgWrapper& rsg) {
    const std::vector<Real>& drawn = rsg.draw();
    const bool correlated = esgModel_->size() > 1;
    if (correlated)
        convertToRndSequence2(esgModel_->cholesky_correlation(), drawn, correlatedRnd_);
    for (const auto& model : esgModel_->models())
        model->evolve_all(timeGrid_, correlated ? correlatedRnd_ : drawn, next_);
    return next_;
}

} // namespace scenariogenerator
