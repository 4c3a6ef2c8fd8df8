// Calcs that apply a function chosen by name, in any letter case.
#pragma once

#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! Replaces the values by a function of themselves.
using PathFunction = void (*)(Array& values);
//! Replaces each value by its rival where the rival is better; a tie or a NaN leaves it.
using PathChoice = void (*)(Array& values, const Array& rivals);

//! "log" or "exp" of a path.
class UnaryFunctionWrapperCalc : public UnaryWrapperCalc {
  public:
    UnaryFunctionWrapperCalc(std::string name, const boost::shared_ptr<ProcessValue>& pv,
                             std::string func_type);

    std::string type() const override { return "unaryfunction_" + funcType_; }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override;

  private:
    std::string funcType_;
    PathFunction function_;
};

//! "min" or "max" of two paths.
class BinaryFunctionWrapperCalc : public BinaryWrapperCalc {
  public:
    BinaryFunctionWrapperCalc(std::string name, const boost::shared_ptr<ProcessValue>& pv1,
                              const boost::shared_ptr<ProcessValue>& pv2, std::string func_type);

    std::string type() const override { return "binaryfunction_" + funcType_; }
    void calculate_path(const Array& first, const Array& second, const TimeGridExt&,
                        Array& out) const override;

  private:
    std::string funcType_;
    PathChoice choose_;
};

//! "min" or "max" of two or more paths.
class MultaryFunctionWrapperCalc : public MultaryWrapperCalc {
  public:
    MultaryFunctionWrapperCalc(std::string name, const ProcessValues& pv_arr,
                               std::string func_type);

    std::string type() const override { return "multaryfunction_" + funcType_; }
    void calculate_path(const Paths& paths, const TimeGridExt&, Array& out) const override;

  private:
    std::string funcType_;
    PathChoice choose_;
};

} // namespace scenariogenerator
