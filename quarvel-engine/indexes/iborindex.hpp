#pragma once

#include <ql/indexes/iborindex.hpp>

#include <string>

namespace QuantLib {

//! An Ibor index that keeps its relinkable handle, so that any holder can change its curve.
class IborIndexExt : public IborIndex {
  public:
    IborIndexExt(const std::string& familyName, const Period& tenor, Natural settlementDays,
                 const Currency& currency, const Calendar& fixingCalendar,
                 BusinessDayConvention convention, bool endOfMonth, const DayCounter& dayCounter,
                 const RelinkableHandle<YieldTermStructure>& curve);

    //! Shares its link with forwardingTermStructure().
    RelinkableHandle<YieldTermStructure> relinkableCurve() const { return curve_; }

    //! An IborIndexExt on the given handle; the library's clone gives a plain IborIndex.
    ext::shared_ptr<IborIndex> clone_rh(const RelinkableHandle<YieldTermStructure>& curve) const;

  private:
    RelinkableHandle<YieldTermStructure> curve_;
};

//! An index of the built-in family "krwcd" or "default".
ext::shared_ptr<IborIndexExt> MakeIborIndexExt(
    const std::string& builtin_familyName, const std::string& tenor_str,
    const RelinkableHandle<YieldTermStructure>& curve = RelinkableHandle<YieldTermStructure>());

//! A handle with a link of its own, to whatever curve the given one links now.
RelinkableHandle<YieldTermStructure> detached(const Handle<YieldTermStructure>& curve);

} // namespace QuantLib
