// Calcs that apply a function chosen by name, in any letter case.
#pragma once

#include "calcs/formula.hpp"
#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! "log" or "exp" of a path.
class UnaryFunctionWrapperCalc : public UnaryWrapperCalc {
  public:
    using IFunctionImpl = IFormula<Array>;

    UnaryFunctionWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                             std::string func_type)
    : UnaryWrapperCalc(std::move(name), pv), funcType_(std::move(func_type)) {
        initialize();
    }

    std::string type() const override { return "unaryfunction_" + funcType_; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override {
        impl_->impl_calc(path, grid, out);
    }

  private:
    void initialize();

    std::string funcType_;
    ext::shared_ptr<IFunctionImpl> impl_;
};

//! "min" or "max" of two paths.
class BinaryFunctionWrapperCalc : public BinaryWrapperCalc {
  public:
    using IFunctionImpl = IFormula<Array, Array>;

    BinaryFunctionWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv1,
                              const ext::shared_ptr<ProcessValue>& pv2, std::string func_type)
    : BinaryWrapperCalc(std::move(name), pv1, pv2), funcType_(std::move(func_type)) {
        initialize();
    }

    std::string type() const override { return "binaryfunction_" + funcType_; }
    void calculate_path(const Array& first, const Array& second, const TimeGridExt& grid,
                        Array& out) const override {
        impl_->impl_calc(first, second, grid, out);
    }

  private:
    void initialize();

    std::string funcType_;
    ext::shared_ptr<IFunctionImpl> impl_;
};

//! "min" or "max" of two or more paths.
class MultaryFunctionWrapperCalc : public MultaryWrapperCalc {
  public:
    using IFunctionImpl = IFormula<Paths>;

    MultaryFunctionWrapperCalc(std::string name, const ProcessValues& pv_arr, std::string func_type)
    : MultaryWrapperCalc(std::move(name), pv_arr), funcType_(std::move(func_type)) {
        initialize();
        QL_REQUIRE(pv_arr.size() >= 2, "processvalue size must be greater than 2");
    }

    std::string type() const override { return "multaryfunction_" + funcType_; }
    void calculate_path(const Paths& paths, const TimeGridExt& grid, Array& out) const override {
        impl_->impl_calc(paths, grid, out);
    }

  private:
    void initialize();

    std::string funcType_;
    ext::shared_ptr<IFunctionImpl> impl_;
};

} // namespace scenariogenerator
