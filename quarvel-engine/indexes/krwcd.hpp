#pragma once

#include <ql/indexes/iborindex.hpp>

namespace QuantLib {

//! The rate of Korean won certificates of deposit.
class KrwCD : public IborIndex {
  public:
    explicit KrwCD(const Period& tenor, const Handle<YieldTermStructure>& curve = {});

    //! Following for days and weeks, modified following for months and years.
    static BusinessDayConvention KrwCDConvention(const Period& tenor);
    //! Months and years follow the end-of-month rule.
    static bool KrwCDEOM(const Period& tenor);
};

} // namespace QuantLib
