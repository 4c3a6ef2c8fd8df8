// The nodes of payoff trees that read their operands at the current moment.
#pragma once

#include "structured/conditionmc.hpp"
#include "structured/payoffmc.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace QuantLib {

class ConstantPayoffMC : public PayoffMC {
  public:
    explicit ConstantPayoffMC(Real value) : value_(value) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;

    Real value_;
};

inline SharedPayoff constantPayoff(Real value) {
    return ext::make_shared<ConstantPayoffMC>(value);
}

class IdentityPayoffMC : public PayoffMC {
  public:
    explicit IdentityPayoffMC(const SharedPayoff& po) : PayoffMC({required(po, "payoffMC")}) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;
};

//! multiple x + spread
class LinearPayoffMC : public PayoffMC {
  public:
    LinearPayoffMC(const SharedPayoff& po, Real multiple, Real spread)
    : PayoffMC({required(po, "payoffMC")}), multiple_(multiple), spread_(spread) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;

    Real multiple_, spread_;
};

//! One payoff where the condition holds and another elsewhere; only the chosen one is valued.
class ConditionPayoffMC : public PayoffMC {
  public:
    ConditionPayoffMC(const SharedCondition& condition, const SharedPayoff& payoffTrue,
                      const SharedPayoff& payoffFalse)
    : PayoffMC({condition, payoffTrue, payoffFalse}) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;
};

//! An operation on two payoffs, of which either may be a number.
template <class Operation>
class BinaryPayoffMC : public PayoffMC {
  public:
    BinaryPayoffMC(const SharedPayoff& po1, const SharedPayoff& po2)
    : PayoffMC({required(po1, "first payoffMC"), required(po2, "second payoffMC")}) {}
    BinaryPayoffMC(const SharedPayoff& po, Real v)
    : PayoffMC({required(po, "payoffMC"), constantPayoff(v)}) {}
    BinaryPayoffMC(Real v, const SharedPayoff& po)
    : PayoffMC({constantPayoff(v), required(po, "payoffMC")}) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;
};

//! Like the arithmetic, these two pass a NaN on, whichever side it is on.
struct Smaller {
    Real operator()(Real a, Real b) const { return std::isnan(b) ? b : std::min(a, b); }
};
struct Larger {
    Real operator()(Real a, Real b) const { return std::isnan(b) ? b : std::max(a, b); }
};

using AdditionPayoffMC = BinaryPayoffMC<std::plus<>>;
using SubtractionPayoffMC = BinaryPayoffMC<std::minus<>>;
using MultiplicationPayoffMC = BinaryPayoffMC<std::multiplies<>>;
using DivisionPayoffMC = BinaryPayoffMC<std::divides<>>;
using MinPayoffMC = BinaryPayoffMC<Smaller>;
using MaxPayoffMC = BinaryPayoffMC<Larger>;

// With a number, which comes second; in the reverse forms, first.
using AdditionConstPayoffMC = AdditionPayoffMC;
using SubtractionConstPayoffMC = SubtractionPayoffMC;
using SubtractionReverseConstPayoffMC = SubtractionPayoffMC;
using MultiplicationConstPayoffMC = MultiplicationPayoffMC;
using DivisionConstPayoffMC = DivisionPayoffMC;
using DivisionReverseConstPayoffMC = DivisionPayoffMC;

inline SharedPayoff operator+(const SharedPayoff& po) {
    return ext::make_shared<IdentityPayoffMC>(po);
}
inline SharedPayoff operator-(const SharedPayoff& po) {
    return ext::make_shared<MultiplicationConstPayoffMC>(-1.0, po);
}

#define QUARVEL_PAYOFF_OPERATOR(OP, NODE)                                                          \
    inline SharedPayoff operator OP(const SharedPayoff& po1, const SharedPayoff& po2) {            \
        return ext::make_shared<NODE>(po1, po2);                                                   \
    }                                                                                              \
    inline SharedPayoff operator OP(const SharedPayoff& po, Real v) {                              \
        return ext::make_shared<NODE>(po, v);                                                      \
    }                                                                                              \
    inline SharedPayoff operator OP(Real v, const SharedPayoff& po) {                              \
        return ext::make_shared<NODE>(v, po);                                                      \
    }

QUARVEL_PAYOFF_OPERATOR(+, AdditionPayoffMC)
QUARVEL_PAYOFF_OPERATOR(-, SubtractionPayoffMC)
QUARVEL_PAYOFF_OPERATOR(*, MultiplicationPayoffMC)
QUARVEL_PAYOFF_OPERATOR(/, DivisionPayoffMC)

#undef QUARVEL_PAYOFF_OPERATOR

} // namespace QuantLib
