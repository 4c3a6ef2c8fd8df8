#include "structured/nodemc.hpp"

#include "structured/binding.hpp"

#include <algorithm>

namespace QuantLib {
namespace {

// Binding, valuing and destroying a tree all recurse, at some 400 bytes of stack a level.
constexpr Size maxDepth = 4000;

} // namespace

NodeMC::NodeMC(Operands operands, Timing timing)
: operands_(std::move(operands)), followsMoment_(timing == Timing::Current) {
    for (const auto& node : operands_) {
        if (!node)
            continue;
        depth_ = std::max(depth_, node->depth_ + 1);
        followsMoment_ |= timing == Timing::OfOperands && node->followsMoment_;
    }
    QL_REQUIRE(depth_ <= maxDepth, "tree must not be deeper than " << maxDepth << " nodes");
}

Terms NodeMC::operandsAt(Binding& binding, const Moment& moment) const {
    Terms terms;
    for (const auto& node : operands_)
        terms.push_back(binding.term(*node, moment));
    return terms;
}

} // namespace QuantLib
