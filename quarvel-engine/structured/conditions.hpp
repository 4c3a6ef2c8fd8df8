// The nodes of condition trees that read their operands at the current moment.
#pragma once

#include "structured/payoffs.hpp"

#include <functional>
#include <vector>

namespace QuantLib {

//! Tests conditions in order, until one comes out as Decisive and so settles the result.
template <bool Decisive>
struct Junction {
    static Term* of(Binding& binding, const Terms& conditions);
};
using All = Junction<false>;
using Any = Junction<true>;

template <class Summary>
class JunctionConditionMC : public ConditionMC {
  public:
    JunctionConditionMC(const SharedCondition& c1, const SharedCondition& c2)
    : ConditionMC({c1, c2}) {}

    explicit JunctionConditionMC(const std::vector<SharedCondition>& conditions)
    : ConditionMC(Operands(conditions.begin(), conditions.end())) {
        QL_REQUIRE(conditions.size() >= 2, "at least 2 conditions is required");
        for (Size i = 0; i < conditions.size(); ++i)
            QL_REQUIRE(conditions[i], "condition[" << i << "] is null");
    }

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;
};

using ANDConditionMC = JunctionConditionMC<All>;
using ORConditionMC = JunctionConditionMC<Any>;

class XORConditionMC : public ConditionMC {
  public:
    XORConditionMC(const SharedCondition& c1, const SharedCondition& c2)
    : ConditionMC({required(c1, "first condition"), required(c2, "second condition")}) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;
};

class NOTConditionMC : public ConditionMC {
  public:
    explicit NOTConditionMC(const SharedCondition& c) : ConditionMC({required(c, "condition")}) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;
};

//! a <= x <= b
class RangeConditionMC : public ConditionMC {
  public:
    RangeConditionMC(const SharedPayoff& po, Real a, Real b)
    : ConditionMC({required(po, "payoffMC")}), a_(a), b_(b) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;

    Real a_, b_;
};

//! An exact comparison of two payoffs, of which either may be a number.
template <class Relation>
class RelationalConditionMC : public ConditionMC {
  public:
    RelationalConditionMC(const SharedPayoff& po1, const SharedPayoff& po2)
    : ConditionMC({po1, po2}) {}
    RelationalConditionMC(const SharedPayoff& po, Real v) : ConditionMC({po, constantPayoff(v)}) {}
    RelationalConditionMC(Real v, const SharedPayoff& po) : ConditionMC({constantPayoff(v), po}) {}

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;
};

using LessThanConditionMC = RelationalConditionMC<std::less<>>;
using LessThanEqualConditionMC = RelationalConditionMC<std::less_equal<>>;
using EqualConditionMC = RelationalConditionMC<std::equal_to<>>;
using NotEqualConditionMC = RelationalConditionMC<std::not_equal_to<>>;
using GreaterThanConditionMC = RelationalConditionMC<std::greater<>>;
using GreaterThanEqualConditionMC = RelationalConditionMC<std::greater_equal<>>;

// With a number, which comes second; in the reverse forms, first.
using LessThanConstConditionMC = LessThanConditionMC;
using LessThanEqualConstConditionMC = LessThanEqualConditionMC;
using EqualConstConditionMC = EqualConditionMC;
using NotEqualConstConditionMC = NotEqualConditionMC;
using GreaterThanConstConditionMC = GreaterThanConditionMC;
using GreaterThanEqualConstConditionMC = GreaterThanEqualConditionMC;
using LessThanReverseConstConditionMC = LessThanConditionMC;
using LessThanEqualReverseConstConditionMC = LessThanEqualConditionMC;
using EqualReverseConstConditionMC = EqualConditionMC;
using NotEqualReverseConstConditionMC = NotEqualConditionMC;
using GreaterThanReverseConstConditionMC = GreaterThanConditionMC;
using GreaterThanEqualReverseConstConditionMC = GreaterThanEqualConditionMC;

} // namespace QuantLib
