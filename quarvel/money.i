// Amounts of money. Their operators answer every failure with NotImplemented.

%{
#include "instruments/money.hpp"
%}

class Money {
  public:
    enum ConversionType { NoConversion, BaseCurrencyConversion, AutomatedConversion };

    Money(const Currency& currency, Decimal value);
    Money(Decimal value, const Currency& currency);

    const Currency& currency() const;
    Decimal value() const;
    Money rounded() const;

    Money operator+() const;
    Money operator-() const;

    %extend {
        Money __add__(const Money& m) { return *$self + inCurrencyOf(*$self, m); }
        Money __sub__(const Money& m) { return *$self - inCurrencyOf(*$self, m); }
        Money __mul__(Decimal x) { return *$self * x; }
        Money __rmul__(Decimal x) { return x * *$self; }
        Money __truediv__(Decimal x) { return *$self / x; }
        Decimal __truediv__(const Money& m) { return *$self / inCurrencyOf(*$self, m); }
        bool __lt__(const Money& other) { return compare(*$self, other) < 0; }
        int __cmp__(const Money& other) { return compare(*$self, other); }
        std::string __str__() { return printed(*$self); }

        static void setConversionType(ConversionType type) {
            Money::Settings::instance().conversionType() = type;
        }
        static void setBaseCurrency(const Currency& c) {
            Money::Settings::instance().baseCurrency() = c;
        }
    }
};
