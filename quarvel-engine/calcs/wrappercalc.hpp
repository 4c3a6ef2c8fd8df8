// The bases of the calcs that have sources. A calc supplies type(), its formula calculate_path,
// and in prepare whatever depends only on the grid.
#pragma once

#include "models/processmodel.hpp"

#include <string>
#include <vector>

namespace scenariogenerator {

//! A calc described by its sources, and computed from one path of each.
class WrapperCalc : public AdditionalCalc {
  public:
    using Paths = std::vector<const Array*>;

    //! Those of the models at the bottom, joined by ", ".
    std::string model_type() const override;
    //! The names of the sources, joined by ", ".
    std::string source_name() const override;

    //! The formula applied to the sources' analytic paths.
    Array analytic_path(const TimeGridExt& grid) const override;

    //! The formula applied to the inputs, as far as both they and the grid reach.
    Array test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) override;
    using AdditionalCalc::test_calc_arr;

  protected:
    WrapperCalc(std::string name, ProcessValues sources);

    void calc_addi_arr(const TimeGridExt& grid) override;
    //! Fails unless the inputs suit the formula; there is then at least one.
    virtual void checkInputs(const std::vector<Array>& inputs) const = 0;

  private:
    virtual void apply(const Paths& paths, const TimeGridExt& grid, Array& out) const = 0;

    Paths sourcePaths_;
};

//! A calc of one source.
class UnaryWrapperCalc : public WrapperCalc {
  public:
    const ext::shared_ptr<ProcessValue>& base_pv() const { return sources()[0]; }
    //! Writes every element of `out`, which is no longer than the path or the grid.
    virtual void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const;

  protected:
    UnaryWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv)
    : WrapperCalc(std::move(name), {pv}) {}
    void checkInputs(const std::vector<Array>& inputs) const override;

  private:
    void apply(const Paths& paths, const TimeGridExt& grid, Array& out) const final {
        calculate_path(*paths[0], grid, out);
    }
};

//! A calc of two sources.
class BinaryWrapperCalc : public WrapperCalc {
  public:
    const ext::shared_ptr<ProcessValue>& base_pv1() const { return sources()[0]; }
    const ext::shared_ptr<ProcessValue>& base_pv2() const { return sources()[1]; }
    virtual void calculate_path(const Array& first, const Array& second, const TimeGridExt& grid,
                                Array& out) const;

  protected:
    BinaryWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv1,
                      const ext::shared_ptr<ProcessValue>& pv2)
    : WrapperCalc(std::move(name), {pv1, pv2}) {}
    void checkInputs(const std::vector<Array>& inputs) const override;

  private:
    void apply(const Paths& paths, const TimeGridExt& grid, Array& out) const final {
        calculate_path(*paths[0], *paths[1], grid, out);
    }
};

//! A calc of one or more sources.
class MultaryWrapperCalc : public WrapperCalc {
  public:
    const ProcessValues& pv_list() const { return sources(); }
    //! From test_calc_arr there may be more or fewer paths than sources.
    virtual void calculate_path(const Paths& paths, const TimeGridExt& grid, Array& out) const;

  protected:
    MultaryWrapperCalc(std::string name, const ProcessValues& pv_arr);
    void checkInputs(const std::vector<Array>& inputs) const override;

  private:
    void apply(const Paths& paths, const TimeGridExt& grid, Array& out) const final {
        calculate_path(paths, grid, out);
    }
};

//! Fails unless there are exactly `count` inputs, of one length and at least two values.
void requireInputs(const std::vector<Array>& inputs, Size count);

namespace utils {

//! The models that the value is computed from, from left to right and as often as each is used.
std::vector<ext::shared_ptr<ProcessModel>> find_models(const ext::shared_ptr<ProcessValue>& pv);

} // namespace utils
} // namespace scenariogenerator
