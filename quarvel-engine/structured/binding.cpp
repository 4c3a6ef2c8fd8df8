#include "structured/binding.hpp"

#include "results/scenarioresultreader.hpp"
#include "time/dates.hpp"
#include "utilities/text.hpp"

#include <algorithm>
#include <functional>

namespace QuantLib {

Binding::Binding(const ScenarioResultReader& scenarios, const Date& evaluationDate,
                 Calendar calendar)
: grid_(&scenarios.timeGrid()), columns_(scenarios.location_map()), evaluationDate_(evaluationDate),
  calendar_(std::move(calendar)) {}

Binding::Binding(const Date& evaluationDate, Calendar calendar)
: evaluationDate_(evaluationDate), calendar_(std::move(calendar)) {}

bool Binding::hasItem(const std::string& name) const {
    return columns_.count(lowerCased(name)) > 0;
}

void Binding::requireItem(const std::string& name) const {
    QL_REQUIRE(!grid_ || hasItem(name), "index does not exist in scenario - " << lowerCased(name));
}

Moment Binding::moment(const Date& date) const {
    if (!grid_ || date < evaluationDate_)
        return date;
    return placeOfDate(*grid_, date);
}

Moments Binding::pastOf(const Date& start, const Date& end, const Calendar& calendar) const {
    Moments days;
    for (Date day = checked(start); day <= end && day < evaluationDate_; day = addDays(day, 1))
        if (calendar.isBusinessDay(day))
            days.emplace_back(day);
    if (days.empty() && end < evaluationDate_)
        return {start, end};
    return days;
}

Moments Binding::futureOf(const Date& start, const Date& end) const {
    if (end < evaluationDate_)
        return {};
    const Date first = std::max(start, evaluationDate_);
    Moments moments{moment(first)};
    if (grid_) {
        const Time last = timeOnGrid(*grid_, end);
        auto time = std::upper_bound(grid_->begin(), grid_->end(), timeOnGrid(*grid_, first));
        for (; time != grid_->end() && *time < last; ++time)
            moments.emplace_back(GridPlace{Size(time - grid_->begin())});
    }
    moments.push_back(moment(end));
    return moments;
}

Term* Binding::term(const NodeMC& node, const Moment& moment) {
    const NodeAt wanted(&node, node.followsMoment() ? moment : Moment());
    Term* const& bound = bound_[wanted];
    if (!bound)
        nodeDescent_.run(wanted, [this](const NodeAt& at) {
            Term* result = at.first->bind(*this, at.second);
            if (!nodeDescent_.interrupted())
                bound_[at] = result;
        });
    // What an interrupted node builds on the placeholder is never used.
    return bound ? bound : constant(0.0);
}

Terms Binding::terms(const NodeMC& node, const Moments& moments) {
    Terms result;
    for (const Moment& moment : moments)
        result.push_back(term(node, moment));
    return result;
}

Term* Binding::constant(Real value) {
    return apply([value] { return value; });
}

Term* Binding::item(const std::string& name, const GridPlace& place) {
    requireItem(name);
    const Size at = columns_.at(lowerCased(name)) * grid_->size() + place.point;
    if (place.weight == 0.0)
        return keep({}, true, [at](const ScenarioPath& path) { return path.values[at]; });
    return keep({}, true, [at, weight = place.weight](const ScenarioPath& path) {
        return path.values[at] + weight * (path.values[at + 1] - path.values[at]);
    });
}

Term* Binding::mean(const Terms& terms) {
    return apply([count = Real(terms.size())](Real sum) { return sum / count; },
                 fold(std::plus<>(), terms));
}

} // namespace QuantLib
