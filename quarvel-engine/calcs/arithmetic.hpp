// Arithmetic on paths, point by point. A division by zero gives infinity or NaN at that point.
#pragma once

#include "calcs/wrappercalc.hpp"

#include <functional>

namespace scenariogenerator {

using Operand = const ext::shared_ptr<ProcessValue>&;

struct Addition : std::plus<> {
    static constexpr auto type = "addition";
};
struct Subtraction : std::minus<> {
    static constexpr auto type = "subtraction";
};
struct Multiplication : std::multiplies<> {
    static constexpr auto type = "multiplication";
};
struct Division : std::divides<> {
    static constexpr auto type = "division";
};

template <class Operation>
struct Reverse : Operation {
    Real operator()(Real x, Real y) const { return Operation()(y, x); }
};

//! An operation between two paths.
template <class Operation>
class OperationWrapperCalc : public BinaryWrapperCalc {
  public:
    OperationWrapperCalc(std::string name, Operand pv1, Operand pv2)
    : BinaryWrapperCalc(std::move(name), pv1, pv2) {}

    std::string type() const override { return Operation::type; }
    void calculate_path(const Array& first, const Array& second, const TimeGridExt&,
                        Array& out) const override {
        for (Size i = 0; i < out.size(); ++i)
            out[i] = Operation()(first[i], second[i]);
    }
};

//! An operation between a path and a constant.
template <class Operation>
class ConstUnderlyingWrapperCalc : public UnaryWrapperCalc {
  public:
    ConstUnderlyingWrapperCalc(std::string name, Operand pv, Real v)
    : UnaryWrapperCalc(std::move(name), pv), v_(v) {}

    std::string type() const override { return Operation::type; }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override {
        for (Size i = 0; i < out.size(); ++i)
            out[i] = Operation()(path[i], v_);
    }

  private:
    Real v_;
};

using AdditionWrapperCalc = OperationWrapperCalc<Addition>;
using SubtractionWrapperCalc = OperationWrapperCalc<Subtraction>;
using MultiplicationWrapperCalc = OperationWrapperCalc<Multiplication>;
using DivisionWrapperCalc = OperationWrapperCalc<Division>;

using AdditionConstUnderlyingWrapperCalc = ConstUnderlyingWrapperCalc<Addition>;
using SubtractionConstUnderlyingWrapperCalc = ConstUnderlyingWrapperCalc<Subtraction>;
using MultiplicationConstUnderlyingWrapperCalc = ConstUnderlyingWrapperCalc<Multiplication>;
using DivisionConstUnderlyingWrapperCalc = ConstUnderlyingWrapperCalc<Division>;

using SubtractionConstReverseUnderlyingWrapperCalc =
    ConstUnderlyingWrapperCalc<Reverse<Subtraction>>;
using DivisionConstReverseUnderlyingWrapperCalc = ConstUnderlyingWrapperCalc<Reverse<Division>>;

//! Its source under another name, and described as the source is.
class IdentityWrapperCalc : public UnaryWrapperCalc {
  public:
    IdentityWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv);

    std::string type() const override { return original_->type(); }
    std::string source_name() const override { return original_->source_name(); }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override;

  private:
    //! The first value down the chain of sources that is no identity.
    const ProcessValue* original_;
};

//! x * multiple + spread
class LinearOperWrapperCalc : public UnaryWrapperCalc {
  public:
    LinearOperWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv, Real multiple,
                          Real spread)
    : UnaryWrapperCalc(std::move(name), pv), multiple_(multiple), spread_(spread) {}

    std::string type() const override { return "linearoperwrapper"; }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override;

  private:
    Real multiple_, spread_;
};

//! \name New calcs, named after their operands: "(-1)*x", "x+y", "x*2.000000"
//@{
ext::shared_ptr<AdditionalCalc> operator+(Operand a);
ext::shared_ptr<AdditionalCalc> operator-(Operand a);

ext::shared_ptr<AdditionalCalc> operator+(Operand a, Operand b);
ext::shared_ptr<AdditionalCalc> operator+(Operand a, Real d);
ext::shared_ptr<AdditionalCalc> operator+(Real d, Operand a);

ext::shared_ptr<AdditionalCalc> operator-(Operand a, Operand b);
ext::shared_ptr<AdditionalCalc> operator-(Operand a, Real d);
ext::shared_ptr<AdditionalCalc> operator-(Real d, Operand a);

ext::shared_ptr<AdditionalCalc> operator*(Operand a, Operand b);
ext::shared_ptr<AdditionalCalc> operator*(Operand a, Real d);
ext::shared_ptr<AdditionalCalc> operator*(Real d, Operand a);

ext::shared_ptr<AdditionalCalc> operator/(Operand a, Operand b);
ext::shared_ptr<AdditionalCalc> operator/(Operand a, Real d);
ext::shared_ptr<AdditionalCalc> operator/(Real d, Operand a);
//@}

} // namespace scenariogenerator
