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

// The functions PREFIXParse and PREFIXToString; the expression TEXT prints `value`.
%define %named(PREFIX, TYPE, PARAMETER, PARSE, TEXT)
%inline %{
TYPE PREFIX##Parse(const std::string& str) { return PARSE(str); }
std::string PREFIX##ToString(PARAMETER value) { return TEXT; }
%}
%enddef

%named(businessDayConvention, BusinessDayConvention, BusinessDayConvention,
       QuantLib::BusinessDayConvParser::parse, QuantLib::BusinessDayConvParser::name(value))
%named(compounding, Compounding, Compounding,
       QuantLib::CompoundingParser::parse, QuantLib::CompoundingParser::name(value))
%named(frequency, Frequency, Frequency, QuantLib::FrequencyParser::parse, printed(value))
%named(dayCounter, DayCounter, const DayCounter&, QuantLib::DayCounterParser::parse, value.name())
%named(currency, Currency, const Currency&, QuantLib::CurrencyParser::parse, value.code())
%named(calendar, Calendar, const Calendar&, CalendarFactory::get_calendar, value.name())
%named(interpolator1D, Interpolator1D::Type, Interpolator1D::Type,
       Interpolator1D::parse, printed(value))
%named(interpolator2D, Interpolator2D::Type, Interpolator2D::Type,
       Interpolator2D::parse, printed(value))
%named(extrapolator1D, Extrapolator1D::Type, Extrapolator1D::Type,
       Extrapolator1D::parse, printed(value))

%inline %{
Date dateParseISO(const std::string& str) { return DateParserExt::parseISO(str); }
Date dateParse_yyyymmdd(const std::string& str) { return DateParserExt::parseDB(str); }
%}
