#include "calcs/arithmetic.hpp"

#include <algorithm>

namespace scenariogenerator {

IdentityWrapperCalc::IdentityWrapperCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv)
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

ext::shared_ptr<AdditionalCalc> operator+(Operand a) {
    return ext::make_shared<IdentityWrapperCalc>("(+1)*" + a->name(), a);
}

ext::shared_ptr<AdditionalCalc> operator-(Operand a) {
    return ext::make_shared<MultiplicationConstUnderlyingWrapperCalc>("(-1)*" + a->name(), a, -1.0);
}

// The calcs for two values, for a value and a number, and for a number and a value.
#define QUARVEL_CALC_OPERATOR(SIGN, VALUES, NUMBER_LAST, NUMBER_FIRST)                             \
    ext::shared_ptr<AdditionalCalc> operator SIGN(Operand a, Operand b) {                          \
        return ext::make_shared<VALUES>(a->name() + #SIGN + b->name(), a, b);                      \
    }                                                                                              \
    ext::shared_ptr<AdditionalCalc> operator SIGN(Operand a, Real d) {                             \
        return ext::make_shared<NUMBER_LAST>(a->name() + #SIGN + std::to_string(d), a, d);         \
    }                                                                                              \
    ext::shared_ptr<AdditionalCalc> operator SIGN(Real d, Operand a) {                             \
        return ext::make_shared<NUMBER_FIRST>(std::to_string(d) + #SIGN + a->name(), a, d);        \
    }

QUARVEL_CALC_OPERATOR(+, AdditionWrapperCalc, AdditionConstUnderlyingWrapperCalc,
                      AdditionConstUnderlyingWrapperCalc)
QUARVEL_CALC_OPERATOR(-, SubtractionWrapperCalc, SubtractionConstUnderlyingWrapperCalc,
                      SubtractionConstReverseUnderlyingWrapperCalc)
QUARVEL_CALC_OPERATOR(*, MultiplicationWrapperCalc, MultiplicationConstUnderlyingWrapperCalc,
                      MultiplicationConstUnderlyingWrapperCalc)
QUARVEL_CALC_OPERATOR(/, DivisionWrapperCalc, DivisionConstUnderlyingWrapperCalc,
                      DivisionConstReverseUnderlyingWrapperCalc)

} // namespace scenariogenerator
