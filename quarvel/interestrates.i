%{
#include "math/interestrates.hpp"

using QuantLib::Compounding, QuantLib::Simple, QuantLib::Compounded, QuantLib::Continuous,
    QuantLib::SimpleThenCompounded;

using QuantLib::InterestRate;
%}

enum Compounding { Simple, Compounded, Continuous, SimpleThenCompounded };

class InterestRate {
  public:
    %extend {
        // The library's leaves the conventions uninitialised.
        InterestRate() { return new InterestRate(QuantLib::Null<Rate>(), {}, Simple, Annual); }
    }
    InterestRate(Rate r, const DayCounter& dc, Compounding comp, Frequency freq);

    Rate rate() const;
    DayCounter dayCounter() const;
    Compounding compounding() const;
    Frequency frequency() const;

    DiscountFactor discountFactor(Time t) const;
    DiscountFactor discountFactor(const Date& d1, const Date& d2, const Date& refStart = Date(),
                                  const Date& refEnd = Date()) const;
    Real compoundFactor(Time t) const;
    Real compoundFactor(const Date& d1, const Date& d2, const Date& refStart = Date(),
                        const Date& refEnd = Date()) const;

    %extend {
        static InterestRate impliedRate(Real compound, const DayCounter& resultDC,
                                        Compounding comp, Frequency freq, Time t) {
            return impliedRate(compound, resultDC, comp, freq, t);
        }
        static InterestRate impliedRate(Real compound, const DayCounter& resultDC,
                                        Compounding comp, Frequency freq,
                                        const Date& d1, const Date& d2,
                                        const Date& refStart = Date(),
                                        const Date& refEnd = Date()) {
            return impliedRate(compound, resultDC, comp, freq, d1, d2, refStart, refEnd);
        }
        InterestRate equivalentRate(Compounding comp, Frequency freq, Time t) const {
            return equivalentRate(*$self, comp, freq, t);
        }
        InterestRate equivalentRate(const DayCounter& resultDayCounter, Compounding comp,
                                    Frequency freq, const Date& d1, const Date& d2,
                                    const Date& refStart = Date(),
                                    const Date& refEnd = Date()) const {
            return equivalentRate(*$self, resultDayCounter, comp, freq, d1, d2, refStart, refEnd);
        }
        std::string __str__() { return printed(*$self); }
    }
};
