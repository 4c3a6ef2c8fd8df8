#pragma once

#include "structured/nodemc.hpp"

#include <ql/time/calendar.hpp>

namespace QuantLib {

class ScenarioResultReader;

//! A node that is a number.
class PayoffMC : public NodeMC {
  public:
    //! \name The value on one scenario
    //! At a date, which is not before the evaluation date, at a grid point, or at a time.
    //@{
    Real calculate_path(Size scenCount, const Date& date, const ScenarioResultReader& reader,
                        const Calendar& calendar) const;
    Real calculate_path(Size scenCount, Size t_pos, const ScenarioResultReader& reader,
                        const Calendar& calendar) const;
    Real calculate_path(Size scenCount, Time t, const ScenarioResultReader& reader,
                        const Calendar& calendar) const;
    //@}

  protected:
    using NodeMC::NodeMC;
};

using SharedPayoff = ext::shared_ptr<PayoffMC>;

} // namespace QuantLib
