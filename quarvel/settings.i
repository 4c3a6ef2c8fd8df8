// The process-wide evaluation date and cash-flow flags.

%{
#include "time/evaluationdate.hpp"

#include <ql/settings.hpp>

using QuantLib::Settings;
using QuantLib::evaluationDate;
%}

void setEvaluationDate(const Date& d);
Date evaluationDate();

%nodefaultctor Settings;
class Settings {
  public:
    static Settings& instance();
    %extend {
        // The one instance is the library's, and outlives every proxy.
        ~Settings() {}

        Date getEvaluationDate() { return evaluationDate(); }
        void setEvaluationDate(const Date& d) { setEvaluationDate(d); }
        void includeReferenceDateEvents(bool b) { $self->includeReferenceDateEvents() = b; }
        void includeTodaysCashFlows(bool b) { $self->includeTodaysCashFlows() = b; }
    }
};
