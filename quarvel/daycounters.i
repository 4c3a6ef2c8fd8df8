%{
#include "time/actual365noleap.hpp"

#include <ql/time/daycounters/actual360.hpp>
#include <ql/time/daycounters/actualactual.hpp>
#include <ql/time/daycounters/one.hpp>
#include <ql/time/daycounters/simpledaycounter.hpp>
#include <ql/time/daycounters/thirty360.hpp>

using QuantLib::DayCounter;
%}

class DayCounter {
  protected:
    DayCounter();

  public:
    std::string name() const;
    BigInteger dayCount(const Date& d1, const Date& d2) const;
    Time yearFraction(const Date& d1, const Date& d2,
                      const Date& refStart = Date(), const Date& refEnd = Date()) const;

    %extend {
        std::string __str__() { return $self->name(); }
        bool __eq__(const DayCounter& other) { return *$self == other; }
        bool __ne__(const DayCounter& other) { return *$self != other; }
    }
};

%plain_subclass(Actual360, DayCounter)
%plain_subclass(Actual365Fixed, DayCounter)
%plain_subclass(Actual365NoLeap, DayCounter)
%plain_subclass(OneDayCounter, DayCounter)
%plain_subclass(SimpleDayCounter, DayCounter)

namespace QuantLib {

class Thirty360 : public DayCounter {
  public:
    enum Convention { USA, BondBasis, European, EurobondBasis, Italian };
    %extend {
        Thirty360(Convention c = QuantLib::Thirty360::BondBasis) {
            return new QuantLib::Thirty360(c);
        }
    }
};

class ActualActual : public DayCounter {
  public:
    enum Convention { ISMA, Bond, ISDA, Historical, Actual365, AFB, Euro };
    %extend {
        ActualActual(Convention c = QuantLib::ActualActual::ISDA) {
            return new QuantLib::ActualActual(c);
        }
    }
};

}
