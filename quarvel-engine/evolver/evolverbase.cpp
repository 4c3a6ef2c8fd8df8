#include "evolver/evolverbase.hpp"

#include "time/timestamp.hpp"

namespace scenariogenerator {

IEvolverBase::IEvolverBase(ext::shared_ptr<EsgModel> esgModel, ext::shared_ptr<IRsgWrapper> rsg,
                           const TimeGridExt& grid)
: esgModel_(std::move(esgModel)), rsg_(std::move(rsg)) {
    esgModel_->set_timeGrid(grid);
    genInfo.timeGrid = grid;
    genInfo.timestamp = QuantLib::timeStamp::empty_currentDateTime();
    genInfo.timeCount = grid.size();
    genInfo.modelCount = esgModel_->size();
    genInfo.sampleNum = rsg_->sampleNum();
}

std::vector<QuantLib::Path> IEvolverBase::analytic_value() const {
    std::vector<QuantLib::Path> paths;
    for (const auto& model : esgModel_->models())
        paths.emplace_back(genInfo.timeGrid, model->analytic_path(genInfo.timeGrid));
    return paths;
}

} // namespace scenariogenerator
