#pragma once

#include "evolver/evolverbase.hpp"
#include "models/dependencyorder.hpp"
#include "results/scenarioresultwriter.hpp"

#include <functional>

namespace scenariogenerator {

using AdditionalCalcs = std::vector<ext::shared_ptr<AdditionalCalc>>;

//! Streams the scenarios into a result file: in each, a row for every model, then every calc.
/*! It holds one scenario at a time. The file is replaced only by a run that completes. */
class EvolverFileCalc : public IEvolverBase {
  public:
    //! With momentMatching, the models' paths are shifted so that their mean is the analytic path.
    EvolverFileCalc(const ext::shared_ptr<EsgModel>& esgModel,
                    const ext::shared_ptr<IRsgWrapper>& rsg, const TimeGridExt& grid,
                    std::string filename, bool momentMatching, const AdditionalCalcs& calcs);

    void generate() override;
    //! A row for each model.
    std::vector<std::vector<Real>> analyticPath() const;

  private:
    using Writer = QuantLib::ScenarioResultWriter;

    QuantLib::GenerationDescription description() const;
    void prepare();
    void skipDraws() const;
    void evolve_all_no_mm(Writer& writer) const;
    void evolve_all_mm(Writer& writer) const;
    //! Writes every scenario that nextScenario puts into the models, and gives each asset's sum.
    Matrix writeScenarios(Writer& writer, const std::function<void()>& nextScenario) const;
    void writeSummary(Writer& writer) const;

    std::string filename_;
    bool momentMatching_;
    ProcessValues assets_;
    DependencyOrder order_;
};

} // namespace scenariogenerator
