// Arithmetic on paths, point by point. A division by zero gives infinity or NaN at that point.
#pragma once

#include "calcs/wrappercalc.hpp"

namespace scenariogenerator {

//! Its source under another name, and described as the source is.
class IdentityWrapperCalc : public UnaryWrapperCalc {
  public:
    IdentityWrapperCalc(std::string name, const boost::shared_ptr<ProcessValue>& pv);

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
    LinearOperWrapperCalc(std::string name, const boost::shared_ptr<ProcessValue>& pv,
                          Real multiple, Real spread)
    : UnaryWrapperCalc(std::move(name), pv), multiple_(multiple), spread_(spread) {}

    std::string type() const override { return "linearoperwrapper"; }
    void calculate_path(const Array& path, const TimeGridExt&, Array& out) const override;

  private:
    Real multiple_, spread_;
};

using Operand = const boost::shared_ptr<ProcessValue>&;

//! \name New calcs, named after their operands: "(-1)*x", "x+y", "x*2.000000"
//@{
boost::shared_ptr<AdditionalCalc> operator+(Operand a);
boost::shared_ptr<AdditionalCalc> operator-(Operand a);

boost::shared_ptr<AdditionalCalc> operator+(Operand a, Operand b);
boost::shared_ptr<AdditionalCalc> operator+(Operand a, Real d);
boost::shared_ptr<AdditionalCalc> operator+(Real d, Operand a);

boost::shared_ptr<AdditionalCalc> operator-(Operand a, Operand b);
boost::shared_ptr<AdditionalCalc> operator-(Operand a, Real d);
boost::shared_ptr<AdditionalCalc> operator-(Real d, Operand a);

boost::shared_ptr<AdditionalCalc> operator*(Operand a, Operand b);
boost::shared_ptr<AdditionalCalc> operator*(Operand a, Real d);
boost::shared_ptr<AdditionalCalc> operator*(Real d, Operand a);

boost::shared_ptr<AdditionalCalc> operator/(Operand a, Operand b);
boost::shared_ptr<AdditionalCalc> operator/(Operand a, Real d);
boost::shared_ptr<AdditionalCalc> operator/(Real d, Operand a);
//@}

} // namespace scenariogenerator
