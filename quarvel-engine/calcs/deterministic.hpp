// Calcs without a source.
#pragma once

#include "models/processvalue.hpp"

namespace scenariogenerator {

//! A calc whose path in every scenario is its analytic path.
class DeterministicCalc : public AdditionalCalc {
  protected:
    explicit DeterministicCalc(std::string name) : AdditionalCalc(std::move(name)) {}

  private:
    void prepare(const TimeGridExt& grid) override { currentPath_ = analytic_path(grid); }
};

//! One value at every point.
class ConstantValueCalc : public DeterministicCalc {
  public:
    ConstantValueCalc(std::string name, Real v) : DeterministicCalc(std::move(name)), v_(v) {}

    std::string type() const override { return "constantvalue"; }
    std::string model_type() const override { return type(); }
    std::string source_name() const override { return std::to_string(v_); }

    Array analytic_path(const TimeGridExt& grid) const override { return Array(grid.size(), v_); }
    //! As long as the first input or, failing that, the grid.
    Array test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) override;

  private:
    Real v_;
};

//! Given values along the grid, and zeros after them.
class ConstantArrayCalc : public DeterministicCalc {
  public:
    ConstantArrayCalc(std::string name, const std::vector<Real>& values);

    std::string type() const override { return "constantarray"; }
    std::string model_type() const override { return type(); }
    std::string source_name() const override { return std::to_string(values_[0]) + ", ..."; }

    Array analytic_path(const TimeGridExt& grid) const override;
    //! As long as the first input or, failing that, the values.
    Array test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt&) override;

  private:
    Array values_;
};

//! A curve's "spot" rates, "discount" factors or forward rates ("forward_3m") at the grid's times.
class YieldCurveValueCalc : public DeterministicCalc {
  public:
    //! The output type is read, in any letter case, when the values are needed.
    YieldCurveValueCalc(std::string name, const ext::shared_ptr<YieldTermStructure>& ts,
                        std::string output_type, QuantLib::Compounding compounding);

    std::string type() const override { return outputType_; }
    std::string model_type() const override { return "yieldcurve"; }
    std::string source_name() const override { return "yieldcurve"; }

    Array analytic_path(const TimeGridExt& grid) const override;
    //! Only the length of the one input counts.
    Array test_calc_arr(const std::vector<Array>& inputs, const TimeGridExt& grid) override;
    //! Fills `out`, which has the grid's size.
    void pre_calculation(const TimeGridExt& grid, Array& out) const;

  private:
    ext::shared_ptr<YieldTermStructure> curve_;
    std::string outputType_;
    QuantLib::Compounding compounding_;
};

} // namespace scenariogenerator
