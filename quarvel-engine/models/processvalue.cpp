#include "models/processvalue.hpp"

#include "models/dependencyorder.hpp"
#include "utilities/pointers.hpp"

namespace scenariogenerator {

ProcessValue::ProcessValue(std::string name, ProcessValues sources)
: name_(std::move(name)), sources_(std::move(sources)) {
    for (const auto& source : sources_)
        QuantLib::notEmpty(source);
}

ProcessValue::~ProcessValue() {
    // A long chain of calcs is taken apart link by link: nested destructors would overflow the
    // stack.
    while (!sources_.empty()) {
        const ext::shared_ptr<ProcessValue> source = std::move(sources_.back());
        sources_.pop_back();
        if (source.use_count() == 1)
            sources_.insert(sources_.end(), source->sources_.begin(), source->sources_.end());
    }
}

std::string ProcessValue::model_type_start(Size bytes) const {
    if (sources_.empty())
        return model_type();

    std::string types;
    const char* separator = "";
    visitLeaves(sources_, [&](const ext::shared_ptr<ProcessValue>& leaf) {
        types.append(separator).append(leaf->model_type());
        separator = ", ";
        return types.size() <= bytes;
    });
    return types;
}

void ProcessValue::set_array(const TimeGridExt& grid) {
    DependencyOrder(*this).set_array(grid);
}

void ProcessValue::calc_arr(const TimeGridExt& grid) {
    DependencyOrder(*this).calc_arr(grid);
}

void ProcessValue::set_calculated_flag(bool flag) {
    DependencyOrder(*this).set_calculated_flag(flag);
}

Array ProcessValue::test_calc_arr(const std::vector<Array>&, const TimeGridExt&) {
    QL_FAIL("not support - " << name_);
}

Array ProcessValue::test_calc_arr(const std::vector<std::vector<Real>>& rows,
                                  const TimeGridExt& grid) {
    std::vector<Array> inputs;
    inputs.reserve(rows.size());
    for (const std::vector<Real>& row : rows)
        inputs.emplace_back(row.begin(), row.end());
    return test_calc_arr(inputs, grid);
}

void ProcessValue::prepare(const TimeGridExt& grid) {
    currentPath_ = Array(grid.size(), 0.0);
}

Array analyticPath(ProcessValue& value, const TimeGridExt& grid) {
    QL_REQUIRE(!grid.empty(), "time grid is empty");
    value.set_array(grid);
    return value.analytic_path(grid);
}

Array calculatePath(ProcessValue& value, const std::vector<std::vector<Real>>& rows,
                    const TimeGridExt& grid) {
    QL_REQUIRE(!grid.empty(), "time grid is empty");
    return value.test_calc_arr(rows, grid);
}

} // namespace scenariogenerator
