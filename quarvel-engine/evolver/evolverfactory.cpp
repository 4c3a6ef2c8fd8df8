#include "evolver/evolverfactory.hpp"

#include "evolver/fileevolver.hpp"
#include "randomnumbers/rsgfactory.hpp"
#include "utilities/convert.hpp"
#include "utilities/paths.hpp"
#include "utilities/text.hpp"

#include <boost/algorithm/string/trim.hpp>

#include <set>

namespace scenariogenerator {
namespace {

std::string trimmedName(const ProcessValue& value) {
    return boost::trim_copy(value.name(), std::locale::classic());
}

//! The models and calcs of one generation, each checked as it is added; the models come first.
class Assets {
  public:
    void addModel(const ext::shared_ptr<ProcessValue>& value) {
        models.push_back(named<ProcessModel>(value, "process model type convert error : "));
        known_.add(*value);
    }

    void addCalc(const ext::shared_ptr<ProcessValue>& value) {
        calcs.push_back(named<AdditionalCalc>(value, "additional calc type conv error : "));

        // The generation's own models are known, so a model that is new here is a foreign one.
        Size next = known_.values().size();
        for (known_.add(*value); next < known_.values().size(); ++next) {
            const ProcessValue* source = known_.values()[next];
            QL_REQUIRE(!dynamic_cast<const ProcessModel*>(source),
                       "source_model(" << trimmedName(*source) << ") of calc(" << value->name()
                                       << ") must be contained in models[" << modelNames() << "]");
        }
    }

    ProcessModels models;
    AdditionalCalcs calcs;

  private:
    //! The value as a Kind, once it is known to be one and to have a name of its own.
    template <class Kind>
    ext::shared_ptr<Kind> named(const ext::shared_ptr<ProcessValue>& value, const char* wrongKind) {
        auto asset = ext::dynamic_pointer_cast<Kind>(value);
        QL_REQUIRE(asset, wrongKind << value->name());
        QL_REQUIRE(keys_.insert(QuantLib::upperCased(trimmedName(*value))).second,
                   "name duplicated : " << value->name() << " use withName method for name change");
        return asset;
    }

    std::string modelNames() const {
        std::vector<std::string> names;
        for (const auto& model : models)
            names.push_back(trimmedName(*model));
        return Convert::string_join(names, ", ");
    }

    std::set<std::string> keys_;
    DependencyOrder known_;
};

long stepsOf(const TimeGridExt& grid) {
    return long(grid.size()) - 1;
}

} // namespace

EvolverFactory::Generator
EvolverFactory::scenario_generator(const ProcessValues& models, const Matrix& corr,
                                   const TimeGridExt& grid, const ext::shared_ptr<IRsgWrapper>& rsg,
                                   bool autoGenerate, const std::string& filename,
                                   bool momentMatching) {
    Generator generator =
        scenario_generator2(models, {}, corr, grid, rsg, filename, momentMatching);
    if (autoGenerate)
        generator->generate();
    return generator;
}

EvolverFactory::Generator
EvolverFactory::scenario_generator2(const ProcessValues& models, const ProcessValues& calcs,
                                    const Matrix& corr, const TimeGridExt& grid,
                                    const ext::shared_ptr<IRsgWrapper>& rsg,
                                    const std::string& filename, bool momentMatching) {
    Assets assets;
    for (const auto& model : models)
        assets.addModel(model);
    for (const auto& calc : calcs)
        assets.addCalc(calc);

    const auto esgModel = ext::make_shared<EsgModel>(assets.models, corr, false);
    const long factors = long(esgModel->factor_size());
    QL_REQUIRE(rsg->dimension() == stepsOf(grid) * factors,
               "rsg dimension must be equal to (timegrid size - 1) * total factor_size : "
                   << rsg->dimension() << " != " << stepsOf(grid) << "*" << factors);

    return ext::make_shared<EvolverFileCalc>(esgModel, rsg, grid, filename, momentMatching,
                                             assets.calcs);
}

EvolverFactory::Generator
EvolverFactory::scenario_generator2(const ProcessValues& models, const ProcessValues& calcs,
                                    const Matrix& corr, const TimeGridExt& grid, Size sampleNum,
                                    const std::string& filename, bool momentMatching) {
    long factors = 0;
    for (const auto& model : models)
        factors += long(ext::dynamic_pointer_cast<ProcessModel>(model)->factors());
    const auto rsg = RsgFactory::rsg(long(sampleNum), stepsOf(grid) * factors, 1, 0, false,
                                     "pseudo", "mersennetwister", "invnormal");
    return scenario_generator2(models, calcs, corr, grid, rsg, filename, momentMatching);
}

ext::shared_ptr<QuantLib::ScenarioResultReader>
EvolverFactory::scenario_result_reader(const std::string& filename) {
    QL_REQUIRE(sg_io::file_exist(filename) == 0, "file doesn't exist : " << filename);
    return ext::make_shared<QuantLib::ScenarioResultReader>(filename);
}

} // namespace scenariogenerator
