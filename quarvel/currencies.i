%{
#include <ql/currencies/america.hpp>
#include <ql/currencies/asia.hpp>
#include <ql/currencies/europe.hpp>
#include <ql/money.hpp>

using QuantLib::Currency;
using QuantLib::Money;
%}

class Currency {
  public:
    const std::string& name() const;
    const std::string& code() const;
    Integer numericCode() const;
    const std::string& symbol() const;
    const std::string& fractionSymbol() const;
    Integer fractionsPerUnit() const;
    std::string format() const;
    const Currency& triangulationCurrency() const;

    %extend {
        std::string __str__() { return $self->name(); }
        bool __eq__(const Currency& other) { return $self->name() == other.name(); }
        bool __ne__(const Currency& other) { return $self->name() != other.name(); }
        Money __mul__(Decimal x) { return *$self * x; }
        Money __rmul__(Decimal x) { return x * *$self; }
        // True for the empty currency, unlike a holder: callers rely on it.
        bool __nonzero__() { return $self->empty(); }
    }
};

%plain_subclass(CNYCurrency, Currency)
%plain_subclass(EURCurrency, Currency)
%plain_subclass(GBPCurrency, Currency)
%plain_subclass(HKDCurrency, Currency)
%plain_subclass(JPYCurrency, Currency)
%plain_subclass(KRWCurrency, Currency)
%plain_subclass(USDCurrency, Currency)
