#include "structured/conditions.hpp"

#include "structured/binding.hpp"

namespace QuantLib {

template <bool Decisive>
Term* Junction<Decisive>::of(Binding& binding, const Terms& conditions) {
    return binding.formula(conditions, [conditions](const ScenarioPath& path) {
        for (Term* condition : conditions)
            if (((*condition)(path) != 0.0) == Decisive)
                return Decisive;
        return !Decisive;
    });
}

template <class Summary>
Term* JunctionConditionMC<Summary>::bind(Binding& binding, const Moment& moment) const {
    return Summary::of(binding, operandsAt(binding, moment));
}

Term* XORConditionMC::bind(Binding& binding, const Moment& moment) const {
    return binding.fold(std::not_equal_to<>(), operandsAt(binding, moment));
}

Term* NOTConditionMC::bind(Binding& binding, const Moment& moment) const {
    return binding.apply([](Real holds) { return holds == 0.0; }, binding.term(operand(), moment));
}

Term* RangeConditionMC::bind(Binding& binding, const Moment& moment) const {
    return binding.apply([a = a_, b = b_](Real x) { return a <= x && x <= b; },
                         binding.term(operand(), moment));
}

template <class Relation>
Term* RelationalConditionMC<Relation>::bind(Binding& binding, const Moment& moment) const {
    const Terms x = operandsAt(binding, moment);
    return binding.apply(Relation(), x[0], x[1]);
}

template struct Junction<false>;
template struct Junction<true>;
template class JunctionConditionMC<All>;
template class JunctionConditionMC<Any>;
template class RelationalConditionMC<std::less<>>;
template class RelationalConditionMC<std::less_equal<>>;
template class RelationalConditionMC<std::equal_to<>>;
template class RelationalConditionMC<std::not_equal_to<>>;
template class RelationalConditionMC<std::greater<>>;
template class RelationalConditionMC<std::greater_equal<>>;

} // namespace QuantLib
