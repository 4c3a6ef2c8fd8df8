#include "instruments/bonds.hpp"

#include <ql/pricingengines/bond/bondfunctions.hpp>

namespace QuantLib {

Real BondExt::notional(Date date) const {
    QL_REQUIRE(!cashflows_.empty(), "bond has no cash flows");
    return Bond::notional(date);
}

Real cleanPriceFromZSpread(const ext::shared_ptr<Instrument>& bond,
                           const ext::shared_ptr<YieldTermStructure>& discountCurve, Spread zSpread,
                           const DayCounter& dc, Compounding compounding, Frequency freq,
                           const Date& settlementDate) {
    return BondFunctions::cleanPrice(*ext::dynamic_pointer_cast<Bond>(bond), discountCurve, zSpread,
                                     dc, compounding, freq, settlementDate);
}

} // namespace QuantLib
