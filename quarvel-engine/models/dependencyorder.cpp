#include "models/dependencyorder.hpp"

namespace scenariogenerator {

DependencyOrder::DependencyOrder(const ProcessValues& roots) {
    for (const auto& root : roots)
        add(*root);
}

void DependencyOrder::add(ProcessValue& root) {
    struct Visit {
        ProcessValue* value;
        Size nextSource;
    };
    std::vector<Visit> trail;
    const auto enter = [&](ProcessValue& value) {
        if (seen_.insert(&value).second)
            trail.push_back({&value, 0});
    };

    for (enter(root); !trail.empty();) {
        Visit& visit = trail.back();
        if (visit.nextSource < visit.value->sources().size()) {
            enter(*visit.value->sources()[visit.nextSource++]);
        } else {
            values_.push_back(visit.value);
            trail.pop_back();
        }
    }
}

void DependencyOrder::set_array(const TimeGridExt& grid) const {
    for (ProcessValue* value : values_)
        value->prepare(grid);
}

void DependencyOrder::calc_arr(const TimeGridExt& grid) const {
    for (ProcessValue* value : values_) {
        if (!value->calculated_)
            value->calc_addi_arr(grid);
        value->calculated_ = true;
    }
}

void DependencyOrder::set_calculated_flag(bool flag) const {
    for (ProcessValue* value : values_)
        value->calculated_ = flag;
}

} // namespace scenariogenerator
