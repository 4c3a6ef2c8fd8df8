#pragma once

#include "models/processvalue.hpp"

#include <unordered_set>
#include <vector>

namespace scenariogenerator {

//! Some values and all that they are computed from, each once and after its sources.
/*! It owns none of them. */
class DependencyOrder {
  public:
    DependencyOrder() = default;
    explicit DependencyOrder(ProcessValue& root) { add(root); }
    explicit DependencyOrder(const ProcessValues& roots);

    //! Appends the root and its sources, as far as they are not there yet.
    void add(ProcessValue& root);
    const std::vector<ProcessValue*>& values() const { return values_; }

    void set_array(const TimeGridExt& grid) const;
    //! Computes the paths that are not flagged as calculated, and flags them.
    void calc_arr(const TimeGridExt& grid) const;
    void set_calculated_flag(bool flag) const;

  private:
    std::vector<ProcessValue*> values_;
    std::unordered_set<const ProcessValue*> seen_;
};

} // namespace scenariogenerator
