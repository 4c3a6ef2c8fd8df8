#pragma once

#include <ql/types.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! Something whose values can be shocked in place, for good and without notifying anyone.
class Shockable {
  public:
    virtual void do_shock(const std::string& /*shockType*/, const std::vector<Real>& /*values*/) {}

  protected:
    ~Shockable() = default;
};

class ShockTrait;

//! The values with the shocks added, multiplied or written over them, as far as both lists go.
/*! The type is "ADD", "MUL", "OVERWRITE" or one of their synonyms, in capitals. */
std::vector<Real> shocked(std::vector<Real> values, const std::string& shockType,
                          const std::vector<Real>& shocks);

} // namespace QuantLib
