#pragma once

namespace QuantLib {

//! The leg or legs that a sensitivity refers to.
/*! Net is the swap's own; a single leg counts as if received, so that Net = Receive - Pay. */
struct LegResultType {
    enum Type : int { Net, Pay, Receive, Fixed, Floating };
};

} // namespace QuantLib
