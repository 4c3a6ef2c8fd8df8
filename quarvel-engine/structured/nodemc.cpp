#include "structured/nodemc.hpp"

#include "structured/binding.hpp"

namespace QuantLib {

NodeMC::NodeMC(Operands operands, Timing timing)
: operands_(std::move(operands)), followsMoment_(timing == Timing::Current) {
    if (timing == Timing::OfOperands)
        for (const auto& node : operands_)
            followsMoment_ |= node && node->followsMoment_;
}

// A node's operands are held here while it goes, or a deep tree would overflow the stack.
NodeMC::~NodeMC() {
    while (!operands_.empty()) {
        const ext::shared_ptr<const NodeMC> node = std::move(operands_.back());
        operands_.pop_back();
        if (node.use_count() == 1)
            operands_.insert(operands_.end(), node->operands_.begin(), node->operands_.end());
    }
}

Terms NodeMC::operandsAt(Binding& binding, const Moment& moment) const {
    Terms terms;
    for (const auto& node : operands_)
        terms.push_back(binding.term(*node, moment));
    return terms;
}

} // namespace QuantLib
