#include "structured/payoffs.hpp"

#include "structured/binding.hpp"

namespace QuantLib {

Term* ConstantPayoffMC::bind(Binding& binding, const Moment&) const {
    return binding.constant(value_);
}

Term* IdentityPayoffMC::bind(Binding& binding, const Moment& moment) const {
    return binding.term(operand(), moment);
}

Term* LinearPayoffMC::bind(Binding& binding, const Moment& moment) const {
    return binding.apply([a = multiple_, b = spread_](Real x) { return a * x + b; },
                         binding.term(operand(), moment));
}

Term* ConditionPayoffMC::bind(Binding& binding, const Moment& moment) const {
    const Terms x = operandsAt(binding, moment);
    return binding.formula(x, [holds = x[0], yes = x[1], no = x[2]](const ScenarioPath& path) {
        return (*((*holds)(path) != 0.0 ? yes : no))(path);
    });
}

template <class Operation>
Term* BinaryPayoffMC<Operation>::bind(Binding& binding, const Moment& moment) const {
    const Terms x = operandsAt(binding, moment);
    return binding.apply(Operation(), x[0], x[1]);
}

template class BinaryPayoffMC<std::plus<>>;
template class BinaryPayoffMC<std::minus<>>;
template class BinaryPayoffMC<std::multiplies<>>;
template class BinaryPayoffMC<std::divides<>>;
template class BinaryPayoffMC<Smaller>;
template class BinaryPayoffMC<Larger>;

} // namespace QuantLib
