#include "calcs/arithmetic.hpp"

#include <algorithm>
#include <functional>

namespace scenariogenerator {
namespace {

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

} // namespace

IdentityWrapperCalc::IdentityWrapperCalc(std::string name,
                                         const boost::shared_ptr<ProcessValue>& pv)
: UnaryWrapperCalc(std::move(name), pv), original_(pv.get()) {
    if (const auto* identity = dynamic_cast<const IdentityWrapperCalc*>(original_))
        original_ = identity->original_;
}

void IdentityWrapperCalc::calculate_path(const Array& path, const TimeGridExt&, Array& out) const {
    std::copy_n(path.begin(), out.size(), out.begin());
}

void LinearOperWrapperCalc::calculate_path(const Array& path, const TimeGridExt&,
                                           Array& out) const {
    for (Size i = 0; i < out.size(); ++i)
        out[i] = path[i] * multiple_ + spread_;
}

boost::shared_ptr<AdditionalCalc> operator+(Operand a) {
    return boost::make_shared<IdentityWrapperCalc>("(+1)*" + a->name(), a);
}

boost::shared_ptr<AdditionalCalc> operator-(Operand a) {
    using Calc = ConstUnderlyingWrapperCalc<Multiplication>;
    return boost::make_shared<Calc>("(-1)*" + a->name(), a, -1.0);
}

#define QUARVEL_CALC_OPERATOR(SIGN, OPERATION)                                                     \
    boost::shared_ptr<AdditionalCalc> operator SIGN(Operand a, Operand b) {                        \
        using Calc = OperationWrapperCalc<OPERATION>;                                              \
        return boost::make_shared<Calc>(a->name() + #SIGN + b->name(), a, b);                      \
    }                                                                                              \
    boost::shared_ptr<AdditionalCalc> operator SIGN(Operand a, Real d) {                           \
        using Calc = ConstUnderlyingWrapperCalc<OPERATION>;                                        \
        return boost::make_shared<Calc>(a->name() + #SIGN + std::to_string(d), a, d);              \
    }                                                                                              \
    boost::shared_ptr<AdditionalCalc> operator SIGN(Real d, Operand a) {                           \
        using Calc = ConstUnderlyingWrapperCalc<Reverse<OPERATION>>;                               \
        return boost::make_shared<Calc>(std::to_string(d) + #SIGN + a->name(), a, d);              \
    }

QUARVEL_CALC_OPERATOR(+, Addition)
QUARVEL_CALC_OPERATOR(-, Subtraction)
QUARVEL_CALC_OPERATOR(*, Multiplication)
QUARVEL_CALC_OPERATOR(/, Division)

} // namespace scenariogenerator
