#include "structured/payoffmc.hpp"

#include "results/scenarioresultreader.hpp"
#include "structured/binding.hpp"
#include "time/evaluationdate.hpp"

namespace QuantLib {
namespace {

//! A wrong name is reported first, then a wrong scenario, then a wrong place.
template <class Locate>
Real valueOn(const PayoffMC& payoff, Size scenario, const ScenarioResultReader& reader,
             const Calendar& calendar, Locate locate) {
    Binding binding(reader, evaluationDate(), calendar);
    binding.requireItems(payoff);
    const ScenarioResultReader::SharedRows rows = reader.multiPath_ptr(scenario);
    Term& value = *binding.term(payoff, locate(reader.timeGrid()));
    return value({rows.front().get()});
}

} // namespace

Real PayoffMC::calculate_path(Size scenCount, const Date& date, const ScenarioResultReader& reader,
                              const Calendar& calendar) const {
    return valueOn(*this, scenCount, reader, calendar, [&](const TimeGridExt& grid) {
        QL_REQUIRE(date >= evaluationDate(), "date must be later than evaluationDate");
        return placeOfDate(grid, date);
    });
}

Real PayoffMC::calculate_path(Size scenCount, Size t_pos, const ScenarioResultReader& reader,
                              const Calendar& calendar) const {
    return valueOn(*this, scenCount, reader, calendar,
                   [&](const TimeGridExt& grid) { return placeOfPoint(grid, t_pos); });
}

Real PayoffMC::calculate_path(Size scenCount, Time t, const ScenarioResultReader& reader,
                              const Calendar& calendar) const {
    return valueOn(*this, scenCount, reader, calendar,
                   [&](const TimeGridExt& grid) { return placeOfTime(grid, t); });
}

} // namespace QuantLib
