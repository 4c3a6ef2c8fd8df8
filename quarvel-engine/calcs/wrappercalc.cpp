#include "calcs/wrappercalc.hpp"

#include "models/dependencyorder.hpp"
#include "utilities/convert.hpp"

#include <unordered_map>

namespace scenariogenerator {

WrapperCalc::WrapperCalc(std::string name, ProcessValues sources)
: AdditionalCalc(std::move(name), std::move(sources)) {
    // A value's current path is the same Array for as long as it lives.
    for (const auto& source : this->sources())
        sourcePaths_.push_back(&source->current_path_arr());
}

std::string WrapperCalc::model_type() const {
    return model_type_start(std::string::npos);
}

std::string WrapperCalc::source_name() const {
    std::vector<std::string> names;
    for (const auto& source : sources())
        names.push_back(source->name());
    return Convert::string_join(names, ", ");
}

Array WrapperCalc::analytic_path(const TimeGridExt& grid) const {
    std::unordered_map<const ProcessValue*, Array> known;
    const auto fromKnownSources = [&](const WrapperCalc& calc) {
        Paths paths;
        for (const auto& source : calc.sources())
            paths.push_back(&known.at(source.get()));
        Array out(grid.size(), 0.0);
        calc.apply(paths, grid, out);
        return out;
    };

    const DependencyOrder order(sources());
    for (const ProcessValue* value : order.values()) {
        const auto* calc = dynamic_cast<const WrapperCalc*>(value);
        known[value] = calc ? fromKnownSources(*calc) : value->analytic_path(grid);
    }
    return fromKnownSources(*this);
}

Array WrapperCalc::test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) {
    checkInputs(inputs);
    Paths paths;
    for (const Array& input : inputs)
        paths.push_back(&input);
    Array out(std::min(grid.size(), inputs[0].size()), 0.0);
    apply(paths, grid, out);
    return out;
}

void WrapperCalc::calc_addi_arr(const TimeGridExt& grid) {
    apply(sourcePaths_, grid, currentPath_);
}

void UnaryWrapperCalc::calculate_path(const Array&, const TimeGridExt&, Array&) const {
    QL_FAIL("unarywrapper is not implemented - " << name());
}

void UnaryWrapperCalc::checkInputs(const std::vector<Array>& inputs) const {
    requireInputs(inputs, 1);
}

void BinaryWrapperCalc::calculate_path(const Array&, const Array&, const TimeGridExt&,
                                       Array&) const {
    QL_FAIL("binarywrapper is not implemented - " << name());
}

void BinaryWrapperCalc::checkInputs(const std::vector<Array>& inputs) const {
    requireInputs(inputs, 2);
}

MultaryWrapperCalc::MultaryWrapperCalc(std::string name, const ProcessValues& pv_arr)
: WrapperCalc(std::move(name), pv_arr) {
    QL_REQUIRE(!pv_arr.empty(), "processvalue list is empty");
}

void MultaryWrapperCalc::calculate_path(const Paths&, const TimeGridExt&, Array&) const {
    QL_FAIL("multarywrapper is not implemented - " << name());
}

void MultaryWrapperCalc::checkInputs(const std::vector<Array>& inputs) const {
    QL_REQUIRE(!inputs.empty(), "array demension is empty");
    for (const Array& input : inputs) {
        QL_REQUIRE(input.size() >= 2, "too small array size : " << input.size());
        QL_REQUIRE(input.size() == inputs[0].size(), "all array size must be same");
    }
}

void requireInputs(const std::vector<Array>& inputs, Size count) {
    QL_REQUIRE(inputs.size() == count, count << " array is required");
    QL_REQUIRE(inputs[0].size() >= 2, "too small array size, 2 more required" << inputs[0].size());
    for (const Array& input : inputs)
        QL_REQUIRE(input.size() == inputs[0].size(), "each array size must be same");
}

std::vector<ext::shared_ptr<ProcessModel>>
utils::find_models(const ext::shared_ptr<ProcessValue>& pv) {
    if (!pv)
        return {};
    std::vector<ext::shared_ptr<ProcessModel>> models;
    visitLeaves({pv}, [&](const ext::shared_ptr<ProcessValue>& leaf) {
        if (const auto model = ext::dynamic_pointer_cast<ProcessModel>(leaf))
            models.push_back(model);
        return true;
    });
    return models;
}

} // namespace scenariogenerator
