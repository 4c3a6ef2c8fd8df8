#pragma once

#include "models/types.hpp"

#include <string>
#include <vector>

namespace scenariogenerator {

class ProcessValue;
using ProcessValues = std::vector<ext::shared_ptr<ProcessValue>>;

//! A named series on the time grid, simulated (a model) or derived from others (a calc).
/*! A subclass sees only to its own path, in prepare and calc_addi_arr. The walk over its sources
    is DependencyOrder's, which visits each once however it is shared and does not recurse. */
class ProcessValue {
  public:
    virtual ~ProcessValue();
    ProcessValue(const ProcessValue&) = delete;
    ProcessValue& operator=(const ProcessValue&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    //! What this value is computed from; none is empty.
    const ProcessValues& sources() const { return sources_; }

    virtual std::string model_type() const = 0;
    virtual std::string source_name() const = 0;
    virtual std::string type() const = 0;
    int source_num() const { return int(sources_.size()); }
    //! The start of model_type(), whose length can double with each level of shared sources:
    //! all of it, or more than the given number of bytes.
    std::string model_type_start(Size bytes) const;

    //! \name The current scenario, of this value and of all that it is computed from
    //@{
    void set_array(const TimeGridExt& grid);
    //! Computes the paths that are not flagged as calculated, and flags them.
    void calc_arr(const TimeGridExt& grid);
    void set_calculated_flag(bool flag);
    //@}
    bool calculated() const { return calculated_; }
    virtual const Array& current_path_arr() const { return currentPath_; }

    //! The expected path; set_array must have been called with the same grid.
    virtual Array analytic_path(const TimeGridExt& grid) const = 0;

    //! The path that follows from the given paths of the sources.
    virtual Array test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid);
    Array test_calc_arr(const std::vector<std::vector<Real>>& rows, const TimeGridExt& grid);

  protected:
    explicit ProcessValue(std::string name, ProcessValues sources = {});

    //! Sizes this value's own state for the grid, after its sources'. Overrides call the base.
    virtual void prepare(const TimeGridExt& grid);
    //! Computes this value's own path from the current paths of its sources.
    virtual void calc_addi_arr(const TimeGridExt&) {}

    Array currentPath_;

  private:
    friend class DependencyOrder;

    std::string name_;
    ProcessValues sources_;
    bool calculated_ = false;
};

//! A value whose path is computed rather than simulated.
class AdditionalCalc : public ProcessValue {
  protected:
    using ProcessValue::ProcessValue;
};

//! Prepares the value for a grid that is not empty, and gives its expected path.
Array analyticPath(ProcessValue& value, const TimeGridExt& grid);

//! test_calc_arr on a grid that is not empty.
Array calculatePath(ProcessValue& value, const std::vector<std::vector<Real>>& rows,
                    const TimeGridExt& grid);

//! Calls `visit` with each value that has no sources, from left to right and as often as it is
//! reached, for as long as it returns true.
template <class Visitor>
void visitLeaves(const ProcessValues& roots, Visitor visit) {
    std::vector<const ext::shared_ptr<ProcessValue>*> pending;
    const auto push = [&](const ProcessValues& values) {
        for (auto value = values.rbegin(); value != values.rend(); ++value)
            pending.push_back(&*value);
    };
    for (push(roots); !pending.empty();) {
        const ext::shared_ptr<ProcessValue>& value = *pending.back();
        pending.pop_back();
        if (value->sources().empty() && !visit(value))
            return;
        push(value->sources());
    }
}

} // namespace scenariogenerator
