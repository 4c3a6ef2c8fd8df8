#pragma once

#include "models/types.hpp"

#include <vector>

namespace scenariogenerator {

//! The shifts of ln r with which a trinomial tree on the grid reprices the curve.
class BlackKarasinskiFit {
  public:
    //! The logarithm of the initial rate, then the shift over each step of the grid.
    /*! The tree is costly, so the last fit is used again while all that it rests on is the same. */
    const std::vector<Real>& shifts(const Handle<YieldTermStructure>& curve, const Parameter& a,
                                    const Parameter& sigma, const TimeGridExt& grid);

  private:
    std::vector<Real> inputs_, shifts_;
};

} // namespace scenariogenerator
