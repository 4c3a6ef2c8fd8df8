// European, American, Bermudan and barrier options, with their greeks.

%{
#include "instruments/impliedvolatility.hpp"
#include "instruments/instrumentfactory.hpp"
#include "instruments/options.hpp"

#include <ql/termstructures/volatility/volatilitytype.hpp>

using QuantLib::Barrier;
using QuantLib::BarrierOption;
using QuantLib::Option;
using QuantLib::VanillaOption;
using QuantLib::VolatilityType, QuantLib::ShiftedLognormal, QuantLib::Normal;
using VizuzOzuViz::InstrumentFactory;
%}

enum VolatilityType { ShiftedLognormal, Normal };

%nodefaultctor Option;
class Option {
  public:
    enum Type { Put, Call };
};

struct Barrier {
    enum Type { DownIn, UpIn, DownOut, UpOut };
};

%define %option_methods(KIND)
Volatility impliedVolatility(Real targetValue) {
    return impliedVolatility(*held<KIND>($self), targetValue);
}
void _setPricingParams_GBMConst(double x0, double rf, double div, double vol) {
    setMarket(*held<KIND>($self), x0, rf, div, vol);
}
%held_reader(KIND, Real, delta)
%held_reader(KIND, Real, gamma)
%held_reader(KIND, Real, theta)
%held_reader(KIND, Real, thetaPerDay)
%held_reader(KIND, Real, vega)
%held_reader(KIND, Real, rho)
%held_reader(KIND, Real, dividendRho)
%held_reader(KIND, Real, strikeSensitivity)
%enddef

// The options of one exercise STYLE, built as a bare contract or on a market.
%define %vanilla_option(STYLE, FACTORY, DATES_TYPE, DATES)
%holder_subclass(core_##STYLE##Option, STYLE##OptionPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        STYLE##OptionPtr(Option::Type optionType, Real strike, DATES_TYPE DATES) {
            return new STYLE##OptionPtr(
                QuantLib::vanillaOption<QuantLib::STYLE##Exercise>(optionType, strike, DATES));
        }
        STYLE##OptionPtr(Option::Type optionType, Real x0, Real strike, Real rf, Real div, Real vol,
                         DATES_TYPE DATES) {
            return new STYLE##OptionPtr(
                InstrumentFactory::FACTORY(optionType, x0, strike, rf, div, vol, DATES));
        }
        %option_methods(VanillaOption)
    }
};
%enddef

%vanilla_option(European, europeanoption, Date, maturityDate)
%vanilla_option(American, americanoption_for_greeks, Date, maturityDate)
%vanilla_option(Bermudan, bermudanoption_for_greeks, std::vector<Date>, exDates)

%holder_subclass(core_BarrierOption, BarrierOptionPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        BarrierOptionPtr(Option::Type optionType, Barrier::Type barrierType, Real barrier,
                         Real rebate, Real x0, Real strike, Real rf, Real div, Real vol,
                         Date maturityDate) {
            return new BarrierOptionPtr(InstrumentFactory::barrieroption_for_greeks(
                optionType, barrierType, barrier, rebate, x0, strike, rf, div, vol, maturityDate));
        }
        BarrierOptionPtr(Option::Type optionType, Barrier::Type barrierType, Real barrier,
                         Real rebate, Real strike, Date maturityDate) {
            return new BarrierOptionPtr(
                barrierOption(optionType, barrierType, barrier, rebate, strike, maturityDate));
        }
        %option_methods(BarrierOption)
    }
};
