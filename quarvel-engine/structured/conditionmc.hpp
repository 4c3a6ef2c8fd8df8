#pragma once

#include "structured/nodemc.hpp"

namespace QuantLib {

//! A node that holds or does not.
class ConditionMC : public NodeMC {
  protected:
    using NodeMC::NodeMC;
};

using SharedCondition = ext::shared_ptr<ConditionMC>;

//! The side from which a barrier is watched.
struct BarrierDirection {
    enum Type { Down, Up };
};

} // namespace QuantLib
