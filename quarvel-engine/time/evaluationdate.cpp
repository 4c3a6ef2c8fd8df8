#include "time/evaluationdate.hpp"

#include <ql/settings.hpp>

namespace QuantLib {

Date evaluationDate() {
    return Settings::instance().evaluationDate();
}

void setEvaluationDate(const Date& date) {
    // Nothing between these calls can throw: with updates dropped, no observer runs.
    ObservableSettings::instance().disableUpdates(false);
    Settings::instance().evaluationDate() = date;
    ObservableSettings::instance().enableUpdates();
}

} // namespace QuantLib
