#include "structured/indexmc.hpp"

#include "structured/binding.hpp"

#include <ql/time/calendars/nullcalendar.hpp>

namespace QuantLib {

Calendar IndexMC::fixingCalendar() const {
    return NullCalendar();
}

Real IndexMC::fixing(const Date& fixingDate, bool) const {
    QL_REQUIRE(hasHistoricalFixing(fixingDate),
               "Missing " << name_ << " fixing for " << fixingDate);
    return timeSeries()[fixingDate];
}

Term* IndexMC::bind(Binding& binding, const Moment& moment) const {
    if (const auto* place = std::get_if<GridPlace>(&moment))
        return binding.item(name_, *place);
    binding.requireItem(name_);
    // Looked up when first needed: a branch that is never taken needs no fixings.
    return binding.apply([this, date = std::get<Date>(moment)] { return fixing(date); });
}

Term* IndexPayoffMC::bind(Binding& binding, const Moment& moment) const {
    return binding.term(*index_, moment);
}

} // namespace QuantLib
