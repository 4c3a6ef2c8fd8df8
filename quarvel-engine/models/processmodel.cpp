#include "models/processmodel.hpp"

#include <ql/math/randomnumbers/rngtraits.hpp>

#include <algorithm>

namespace scenariogenerator {

ProcessModel::ProcessModel(const std::string& name, std::string modelType, Size factors)
: ProcessValue(name), random_(factors), modelType_(std::move(modelType)) {
    match(currentPath_);
}

Array ProcessModel::analytic_path(const TimeGridExt& grid) const {
    Array path(grid.size(), 0.0);
    analytic_value(path, grid, 0);
    return path;
}

void ProcessModel::analytic_value(Array&, const TimeGridExt&, int) const {
    QL_FAIL("not implemented - " << name());
}

void ProcessModel::prepare(const TimeGridExt& grid) {
    analyticPath_ = analytic_path(grid);
    for (MatchedSeries& series : matched_)
        series.reset(grid.size());
    accumulateCount_ = 0;
    std::fill(random_.begin(), random_.end(), Array(grid.size(), 0.0));
}

void ProcessModel::set_timeGrid(const TimeGridExt& grid) {
    QL_REQUIRE(!grid.empty(), "time grid is empty");
    const auto process = newProcess(grid);
    process->set_mutable_value_preset(grid);
    process_ = process;
    for (Size factor = 1; factor < matched_.size(); ++factor)
        matched_[factor].reset(grid.size());
}

void ProcessModel::process_list(Processes& processes, Size index, Size location) {
    processes.emplace_back(process_, &process_->process());
    index_ = index;
    location_ = location;
}

void ProcessModel::evolve_all(const TimeGridExt& grid, const std::vector<Real>& random,
                              MultiPath& paths) {
    const Size steps = grid.size() - 1;
    QL_REQUIRE(currentPath_.size() == grid.size() && process_->gridSize() == grid.size(),
               name() << " is not prepared for this time grid");
    QL_REQUIRE(random.size() >= (location_ + factors()) * steps,
               "too few random numbers for " << name());

    for (Size j = 0; j < factors(); ++j)
        std::copy_n(random.begin() + (location_ + j) * steps, steps, random_[j].begin() + 1);
    evolve_path(grid);
    std::copy(currentPath_.begin(), currentPath_.end(), &paths[index_].front());
}

void ProcessModel::evolve_path(const TimeGridExt& grid) {
    process_->evolve_path(grid, random_, currentPath_);
}

Array ProcessModel::current_factor_arr() const {
    Array row(matched_.size() * currentPath_.size());
    Real* next = row.begin();
    for (const MatchedSeries& series : matched_)
        next = std::copy(series.current->begin(), series.current->end(), next);
    return row;
}

void ProcessModel::accumulate_current_path_arr() {
    for (MatchedSeries& series : matched_)
        series.sum += *series.current;
    ++accumulateCount_;
}

void ProcessModel::calculate_factor_aver_path_arr() {
    for (MatchedSeries& series : matched_)
        if (!series.sum.empty())
            series.average = series.sum * (1.0 / accumulateCount_);
}

void ProcessModel::set_aver_path_arr(Size factor, const Array& path) {
    matched_[matchedIndex(factor)].average = path;
}

void ProcessModel::momentmatching(Array& row) {
    const Array& average = aver_path_arr(0);
    QL_REQUIRE(row.size() <= std::min(average.size(), analyticPath_.size()),
               name() << " is not prepared for this time grid");
    for (Size i = 0; i < row.size(); ++i)
        row[i] = (row[i] - average[i]) + analyticPath_[i];
    currentPath_.resize(row.size());
    std::copy(row.begin(), row.end(), currentPath_.begin());
}

void ProcessModel::set_addtionalResult(const AdditionalResults::value_type& result) {
    additionalResults_.push_back(result);
    additionalValues_ = Array(additionalResults_.size(), 0.0);
}

void ProcessModel::set_addtionalResults(const AdditionalResults& results) {
    for (const auto& result : results)
        set_addtionalResult(result);
}

ProcessModel::AdditionalResults::value_type ProcessModel::get_addtionalResult(Size i) const {
    return additionalResults_.at(i);
}

std::vector<std::string> ProcessModel::calculation_names() const {
    std::vector<std::string> names;
    for (const auto& result : additionalResults_)
        names.push_back(result->name());
    return names;
}

const Array& ProcessModel::addtional_value(const MultiPath& paths, const TimeGridExt& grid,
                                           Size index) {
    addtional_value_thread_safe(paths, grid, index, additionalValues_);
    return additionalValues_;
}

void ProcessModel::addtional_value_thread_safe(const MultiPath& paths, const TimeGridExt& grid,
                                               Size index, Array& out) const {
    const Date& date = grid.date_at(index);
    for (Size k = 0; k < additionalResults_.size(); ++k)
        out.at(k) = additionalResults_[k]->value(date, index, paths);
}

std::vector<std::vector<Real>> ProcessModel::test_generate(Size pathCount, Size years,
                                                           Size stepsPerYear, Size seed) {
    if (factors() != 1)
        return {};

    const TimeGridExt grid(Time(years), years * stepsPerYear);
    set_timeGrid(grid);
    auto generator = QuantLib::PseudoRandom::make_sequence_generator(grid.size() - 1, seed);
    std::vector<Array> random(1, Array(grid.size(), 0.0));
    Array path(grid.size());

    std::vector<std::vector<Real>> paths;
    while (paths.size() < pathCount) {
        const std::vector<Real>& draw = generator.nextSequence().value;
        std::copy(draw.begin(), draw.end(), random[0].begin() + 1);
        process_->evolve_path(grid, random, path);
        paths.emplace_back(path.begin(), path.end());
    }
    return paths;
}

std::vector<DebugPrintInfo> ProcessModel::debug_value_print(const TimeGridExt& grid) const {
    if (!isListed("UNCONDITIONALEXPECTATION"))
        return {};
    Array expected(grid.size(), 0.0);
    analytic_value(expected, grid, 1);
    return {{"UNCONDITIONALEXPECTATION", {expected.begin(), expected.end()}}};
}

void ProcessModel::appendListed(std::vector<DebugPrintInfo>& report,
                                const std::vector<DebugPrintInfo>& series) const {
    std::copy_if(series.begin(), series.end(), std::back_inserter(report),
                 [&](const DebugPrintInfo& one) { return isListed(one.name); });
}

void ProcessModel::test_info_set(const TimeGridExt& grid) {
    valueCumulate_ = Array(grid.size(), 0.0);
    additionalCumulate_.insert(additionalCumulate_.end(), addtional_value_num(), valueCumulate_);
}

void ProcessModel::martingale_test_additional_cumulate(const Array& values, Size i) {
    for (Size k = 0; k < addtional_value_num(); ++k)
        additionalCumulate_.at(k).at(i) += values.at(k);
}

ProcessModel& asProcessModel(const ext::shared_ptr<ProcessValue>& value) {
    auto* model = dynamic_cast<ProcessModel*>(value.get());
    QL_REQUIRE(model, "ProcessModel class is required");
    return *model;
}

} // namespace scenariogenerator
