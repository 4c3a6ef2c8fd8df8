// Conventions, dates and interpolation kinds to and from their names.

%{
#include "math/interpolationkinds.hpp"
#include "time/conventionparsers.hpp"

using QuantLib::Extrapolator1D;
using QuantLib::Interpolator1D;
using QuantLib::Interpolator2D;
%}

struct Interpolator1D {
    enum Type {
        BackwardFlat, ForwardFlat, Linear, LogLinear, CubicNaturalSpline, LogcubicNaturalSpline,
        MonotonicCubicNaturalSpline, MonotonicLogCubicNaturalSpline, KrugerCubic, KrugerlogCubic,
        FritschButlandCubic, FritschButlandlogCubic, Parabolic, LogParabolic, MonotonicParabolic,
        MonotonicLogParabolic
    };
};

struct Interpolator2D {
    enum Type { BackwardflatLinear, Bilinear, Bicubic };
};

struct Extrapolator1D {
    enum Type { FlatForward, FlatSpot, SmithWilson };
};

// The functions PREFIXParse and PREFIXToString; the expression TEXT prints the latter's argument.
%define %named(PREFIX, TYPE, PARAMETER, PARSE, TEXT)
%inline %{
TYPE PREFIX##Parse(const std::string& str) { return PARSE(str); }
std::string PREFIX##ToString(PARAMETER) { return TEXT; }
%}
%enddef

%named(businessDayConvention, BusinessDayConvention, BusinessDayConvention value,
       QuantLib::BusinessDayConvParser::parse, QuantLib::BusinessDayConvParser::name(value))
%named(compounding, Compounding, Compounding value,
       QuantLib::CompoundingParser::parse, QuantLib::CompoundingParser::name(value))
%named(frequency, Frequency, Frequency value, QuantLib::FrequencyParser::parse, printed(value))
%named(dayCounter, DayCounter, const DayCounter& value,
       QuantLib::DayCounterParser::parse, value.name())
%named(currency, Currency, const Currency& value, QuantLib::CurrencyParser::parse, value.code())
%named(calendar, Calendar, const Calendar& value, CalendarFactory::get_calendar, value.name())

%define %named_kind(PREFIX, KINDS)
%named(PREFIX, KINDS::Type, KINDS::Type PREFIX##Type, KINDS::parse, printed(PREFIX##Type))
%enddef

%named_kind(interpolator1D, Interpolator1D)
%named_kind(interpolator2D, Interpolator2D)
%named_kind(extrapolator1D, Extrapolator1D)

%inline %{
Date dateParseISO(const std::string& str) { return DateParserExt::parseISO(str); }
Date dateParse_yyyymmdd(const std::string& str) { return DateParserExt::parseDB(str); }
%}
