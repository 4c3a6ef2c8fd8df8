#pragma once

#include <ql/instruments/bond.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

#include <limits>

namespace QuantLib {

//! A bond of any cash flows, or of none.
class BondExt : public Bond {
  public:
    using Bond::Bond;

    //! Fails without cash flows, where the library would read its empty notional schedule.
    Real notional(Date date = Date()) const override;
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
