#pragma once

#include <ql/instruments/bond.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

#include <limits>

namespace QuantLib {

//! The bond itself, about to be settled on the date or, if that is null, after its settlement days.
/*! Fails for more settlement days than lie between any two dates: the library would walk them, and
    from 2^31 on it would walk them backwards.
*/
const Bond& settling(const Bond& bond, const Date& date);

//! One of the library's kinds of bond, safe to use whatever terms it was built with.
template <class Kind>
class BondExt : public Kind {
  public:
    using Kind::Kind;

    //! Fails without cash flows, where the library would read its empty notional schedule.
    Real notional(Date date) const override {
        QL_REQUIRE(!this->cashflows().empty(), "bond has no cash flows");
        return Kind::notional(date);
    }

  private:
    void setupArguments(PricingEngine::arguments* arguments) const override {
        settling(*this, Date());
        Kind::setupArguments(arguments);
    }
};

//! The count as the library takes it; fails, naming the argument, where it would wrap around.
template <class Count>
Natural naturalDays(Count days, const char* name) {
    // A negative count converts to a huge one.
    QL_REQUIRE(BigNatural(days) <= std::numeric_limits<Natural>::max(), name << " out of range");
    return Natural(days);
}

Real cleanPriceFromZSpread(const ext::shared_ptr<Instrument>& bond,
                           const ext::shared_ptr<YieldTermStructure>& discountCurve, Spread zSpread,
                           const DayCounter& dc, Compounding compounding, Frequency freq,
                           const Date& settlementDate = Date());

} // namespace QuantLib
