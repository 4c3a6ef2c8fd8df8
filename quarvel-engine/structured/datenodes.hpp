// The nodes that sum up their operand over dates of their own, whatever the current moment.
#pragma once

#include "structured/binding.hpp"
#include "structured/conditions.hpp"
#include "structured/payoffs.hpp"

#include <ql/utilities/null.hpp>

#include <type_traits>
#include <vector>

namespace QuantLib {

template <class Operation>
struct Extreme {
    static Term* of(Binding& binding, const Terms& values) {
        return binding.fold(Operation(), values);
    }
    static Term* ofParts(Binding& binding, Term* past, Term* future, Real) {
        return binding.apply(Operation(), past, future);
    }
};
using Minimum = Extreme<Smaller>;
using Maximum = Extreme<Larger>;

struct Mean {
    static Term* of(Binding& binding, const Terms& values) { return binding.mean(values); }
    static Term* ofParts(Binding& binding, Term* past, Term* future, Real pastShare) {
        return binding.apply([w = pastShare](Real a, Real b) { return w * a + (1.0 - w) * b; },
                             past, future);
    }
};

//! A payoff or a condition, summed up over a list of dates.
template <class Node, class Summary>
class DatesNodeMC : public Node {
  public:
    DatesNodeMC(const ext::shared_ptr<Node>& node, std::vector<Date> dates)
    : Node({node}, Node::Timing::OwnDates), dates_(std::move(dates)) {
        if constexpr (std::is_same_v<Node, PayoffMC>)
            required(node, "payoffMC");
        QL_REQUIRE(!dates_.empty(), "dates is empty");
        if constexpr (std::is_same_v<Node, ConditionMC>)
            required(node, "condition");
    }

  private:
    Term* bind(Binding& binding, const Moment&) const override {
        Terms values;
        for (const Date& date : dates_)
            values.push_back(binding.term(this->operand(), binding.moment(date)));
        return Summary::of(binding, values);
    }

    std::vector<Date> dates_;
};

using MinimumDatesPayoffMC = DatesNodeMC<PayoffMC, Minimum>;
using MaximumDatesPayoffMC = DatesNodeMC<PayoffMC, Maximum>;
using AverageDatesPayoffMC = DatesNodeMC<PayoffMC, Mean>;
using ANDDatesConditionMC = DatesNodeMC<ConditionMC, All>;
using ORDatesConditionMC = DatesNodeMC<ConditionMC, Any>;

//! A payoff summed up over the past and the future part of a range, which weigh by their days.
template <class Summary>
class BetweenDatesPayoffMC : public PayoffMC {
  public:
    //! The past value, if given, stands for the history.
    BetweenDatesPayoffMC(const SharedPayoff& po, const Date& startDate, const Date& endDate,
                         Real pastValue = Null<Real>())
    : PayoffMC({required(po, "payoffMC")}, Timing::OwnDates), start_(startDate), end_(endDate),
      pastValue_(pastValue) {
        QL_REQUIRE(start_ < end_, "startDate(" << start_
                                               << ") must be strictly earlier than endDate(" << end_
                                               << ")");
    }

  private:
    Term* bind(Binding& binding, const Moment&) const override {
        const Date& today = binding.evaluationDate();
        Term* past = pastValue_ != Null<Real>() && start_ < today
                         ? binding.constant(pastValue_)
                         : over(binding, binding.pastOf(start_, end_, binding.calendar()));
        Term* future = over(binding, binding.futureOf(start_, end_));
        if (!past || !future)
            return past ? past : future;
        return Summary::ofParts(binding, past, future, Real(today - start_) / Real(end_ - start_));
    }

    //! Null for a part that is empty.
    Term* over(Binding& binding, const Moments& part) const {
        return part.empty() ? nullptr : Summary::of(binding, binding.terms(operand(), part));
    }

    Date start_, end_;
    Real pastValue_;
};

using MinimumBetweenDatesPayoffMC = BetweenDatesPayoffMC<Minimum>;
using MaximumBetweenDatesPayoffMC = BetweenDatesPayoffMC<Maximum>;
using AverageBetweenDatesPayoffMC = BetweenDatesPayoffMC<Mean>;

} // namespace QuantLib
