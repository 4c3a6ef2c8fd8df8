#include "evolver/parkedscenarios.hpp"

#include "models/ratemodel.hpp"
#include "utilities/pavutil.hpp"

namespace scenariogenerator {
namespace {

QuantLib::File temporaryFile() {
    const std::string name = "quarvel_scenario_temp_" + QuantLib::pavUtil::random_string() + ".dat";
    return QuantLib::File::temporary(name, "temporary file error : " + name);
}

} // namespace

ParkedScenarios::ParkedScenarios(ProcessModels models)
: models_(std::move(models)), rows_(models_.size()), file_(temporaryFile()) {
    for (const auto& model : models_)
        if (dynamic_cast<const IR_ProcessModel*>(model.get()))
            for (Array& shocks : model->random_arrays())
                shocks_.push_back(&shocks);
}

void ParkedScenarios::park() {
    const auto write = [this](const Array& values) {
        file_.write(values.begin(), values.size() * sizeof(Real));
    };
    for (Size i = 0; i < models_.size(); ++i)
        write(rows_[i] = models_[i]->current_factor_arr());
    for (const Array* shocks : shocks_)
        write(*shocks);
}

void ParkedScenarios::restoreMatched() {
    const auto read = [this](Array& values) {
        file_.read(values.begin(), values.size() * sizeof(Real));
    };
    for (Size i = 0; i < models_.size(); ++i) {
        read(rows_[i]);
        models_[i]->momentmatching(rows_[i]);
    }
    for (Array* shocks : shocks_)
        read(*shocks);
}

} // namespace scenariogenerator
