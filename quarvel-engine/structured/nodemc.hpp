#pragma once

#include "structured/moment.hpp"
#include "structured/term.hpp"

#include <ql/shared_ptr.hpp>

#include <vector>

namespace QuantLib {

class Binding;

//! What the nodes of payoff and condition trees have in common. A node never changes.
class NodeMC {
  public:
    virtual ~NodeMC();

    //! False where the value is the same at every moment.
    bool followsMoment() const { return followsMoment_; }

  protected:
    using Operands = std::vector<ext::shared_ptr<const NodeMC>>;

    enum class Timing {
        OfOperands, //!< reads its operands at the moment that it is asked about
        Current,    //!< reads that moment itself
        OwnDates    //!< reads its operands on dates of its own
    };

    //! An empty operand fails only when the node is bound.
    explicit NodeMC(Operands operands = {}, Timing timing = Timing::OfOperands);

    const NodeMC& operand() const { return *operands_.front(); }
    //! All operands at one moment, in their order.
    Terms operandsAt(Binding& binding, const Moment& moment) const;

  private:
    friend class Binding;

    //! The term for the node's value at the moment; a condition's is 1 or 0.
    virtual Term* bind(Binding& binding, const Moment& moment) const = 0;

    Operands operands_;
    bool followsMoment_;
};

//! The node itself; fails with "<what> is null" for an empty holder.
template <class Node>
const ext::shared_ptr<Node>& required(const ext::shared_ptr<Node>& node, const char* what) {
    QL_REQUIRE(node, what << " is null");
    return node;
}

} // namespace QuantLib
