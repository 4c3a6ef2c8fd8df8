#include "instruments/bonds.hpp"

#include "time/dates.hpp"

#include <ql/pricingengines/bond/bondfunctions.hpp>

namespace QuantLib {

const Bond& settling(const Bond& bond, const Date& date) {
    if (date == Date())
        checkedSettlementDays(bond.settlementDays());
    return bond;
}

Real cleanPriceFromZSpread(const ext::shared_ptr<Instrument>& bond,
                           const ext::shared_ptr<YieldTermStructure>& discountCurve, Spread zSpread,
                           const DayCounter& dc, Compounding compounding, Frequency freq,
                           const Date& settlementDate) {
    return BondFunctions::cleanPrice(
        settling(*ext::dynamic_pointer_cast<Bond>(bond), settlementDate), discountCurve, zSpread,
        dc, compounding, freq, settlementDate);
}

} // namespace QuantLib
