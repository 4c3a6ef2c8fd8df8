#include "evolver/fileevolver.hpp"

#include "evolver/parkedscenarios.hpp"
#include "evolver/pathgenerator.hpp"
#include "math/matrices.hpp"
#include "randomnumbers/seedgenerator.hpp"
#include "time/timestamp.hpp"

#include <ql/math/matrixutilities/choleskydecomposition.hpp>

namespace scenariogenerator {
namespace {

ProcessValues assetsOf(const ProcessModels& models, const AdditionalCalcs& calcs) {
    ProcessValues assets(models.begin(), models.end());
    assets.insert(assets.end(), calcs.begin(), calcs.end());
    return assets;
}

} // namespace

EvolverFileCalc::EvolverFileCalc(const ext::shared_ptr<EsgModel>& esgModel,
                                 const ext::shared_ptr<IRsgWrapper>& rsg, const TimeGridExt& grid,
                                 std::string filename, bool momentMatching,
                                 const AdditionalCalcs& calcs)
: IEvolverBase(esgModel, rsg, grid), filename_(std::move(filename)),
  momentMatching_(momentMatching), assets_(assetsOf(esgModel->models(), calcs)), order_(assets_) {
    esgModel_->set_location_and_random(grid, rsg_->seed());
}

void EvolverFileCalc::generate() {
    Writer writer(filename_, description());
    writer.write_template();
    writer.write_data_start();

    prepare();
    if (momentMatching_)
        evolve_all_mm(writer);
    else
        evolve_all_no_mm(writer);

    writeSummary(writer);
    writer.commit();
    genInfo.generated = true;
    genInfo.timestamp = QuantLib::timeStamp::currentDateTime();
}

std::vector<std::vector<Real>> EvolverFileCalc::analyticPath() const {
    std::vector<std::vector<Real>> rows;
    for (const QuantLib::Path& path : analytic_value())
        rows.emplace_back(path.begin(), path.end());
    return rows;
}

QuantLib::GenerationDescription EvolverFileCalc::description() const {
    QuantLib::GenerationDescription run;
    for (const auto& model : esgModel_->models())
        run.models.push_back({model->name(), model->model_type()});
    for (Size i = genInfo.modelCount; i < assets_.size(); ++i) {
        const ProcessValue& calc = *assets_[i];
        const Size width = decltype(QuantLib::model_item::model_type)::width;
        run.calcs.push_back(
            {calc.name(), calc.model_type_start(width), calc.type(), calc.source_name()});
    }
    run.timeGrid = genInfo.timeGrid;
    run.sampleNum = genInfo.sampleNum;
    run.randomType = rsg_->type();
    run.randomSubtype =
        QuantLib::RandomTraitParser::transform_to_string(rsg_->randomTransformType());
    run.randomMomentMatch = rsg_->isMomentMatching();
    run.modelMomentMatch = momentMatching_;
    run.seed = rsg_->seed();
    run.skip = rsg_->skip();
    run.hashCode = genInfo.hashCode;
    return run;
}

void EvolverFileCalc::prepare() {
    // Since the last run a model may have been calibrated, or have served another generator.
    esgModel_->set_timeGrid(genInfo.timeGrid);
    esgModel_->set_location_and_random(genInfo.timeGrid, rsg_->seed());
    order_.set_array(genInfo.timeGrid);
    order_.set_calculated_flag(false);
}

void EvolverFileCalc::skipDraws() const {
    // A generator that matches its own moments is centred on the draws that come first.
    if (rsg_->isMomentMatching())
        return;
    for (long i = 0; i < rsg_->skip(); ++i)
        rsg_->draw();
}

void EvolverFileCalc::evolve_all_no_mm(Writer& writer) const {
    skipDraws();
    MultiPathGeneratorPerformanceNoGSG paths(esgModel_, genInfo.timeGrid);
    const Matrix sums = writeScenarios(writer, [&] { paths.next_with_rng(*rsg_); });
    writer.write_singlepath_custom_data("average_data", rowsOf(sums / Real(genInfo.sampleNum)));
}

void EvolverFileCalc::evolve_all_mm(Writer& writer) const {
    ParkedScenarios parked(esgModel_->models());
    QuantLib::SeedGeneratorExt::instance().initialize_with_seed(rsg_->seed());
    skipDraws();

    MultiPathGeneratorPerformanceNoGSG paths(esgModel_, genInfo.timeGrid);
    for (Size scenario = 0; scenario < genInfo.sampleNum; ++scenario) {
        paths.next_with_rng(*rsg_);
        for (const auto& model : esgModel_->models())
            model->accumulate_current_path_arr();
        parked.park();
    }

    Writer::Rows rawAverages;
    for (const auto& model : esgModel_->models()) {
        model->calculate_factor_aver_path_arr();
        rawAverages.emplace_back(model->aver_path_arr(0).begin(), model->aver_path_arr(0).end());
    }

    parked.rewind();
    const Matrix sums = writeScenarios(writer, [&] { parked.restoreMatched(); });
    writer.write_singlepath_custom_data("average_data", rawAverages);
    writer.write_singlepath_custom_data("mm_average_data",
                                        rowsOf(sums * (1.0 / genInfo.sampleNum)));
}

Matrix EvolverFileCalc::writeScenarios(Writer& writer,
                                       const std::function<void()>& nextScenario) const {
    Matrix rows = QuantLib::MatrixFactory::zeros(assets_.size(), genInfo.timeCount), sums = rows;
    for (Size scenario = 0; scenario < genInfo.sampleNum; ++scenario) {
        nextScenario();
        order_.calc_arr(genInfo.timeGrid);
        for (Size i = 0; i < assets_.size(); ++i)
            std::copy_n(assets_[i]->current_path_arr().begin(), rows.columns(), rows.row_begin(i));
        order_.set_calculated_flag(false);

        writer.write_data(rows.begin(), rows.rows() * rows.columns());
        sums += rows;
    }
    writer.end_write_data();
    return sums;
}

void EvolverFileCalc::writeSummary(Writer& writer) const {
    const Matrix& correlation = esgModel_->correlation();
    const std::pair shape(correlation.rows(), correlation.columns());
    writer.write_singlepath_custom_data("analytic_data", analyticPath());
    writer.write_array2d_data("correlation", rowsOf(correlation), shape);
    writer.write_array2d_data("correlation_chol", rowsOf(CholeskyDecomposition(correlation)),
                              shape);
    writer.write_input_json_data("input_json", genInfo.inputJson);
}

} // namespace scenariogenerator
