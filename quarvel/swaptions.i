// European swaptions and their engines.

%{
#include "instruments/swaptions.hpp"

using QuantLib::Exercise;
using QuantLib::Settlement;
using QuantLib::Swaption;
%}

struct Settlement {
    enum Type { Physical, Cash };
    enum Method { PhysicalOTC, PhysicalCleared, CollateralizedCashPrice, ParYieldCurve };
};

%holder_subclass(core_Swaption, SwaptionPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        SwaptionPtr(const VanillaSwapExtPtr& swap, Date exerciseDate) {
            return new SwaptionPtr(europeanSwaption(swap, exerciseDate));
        }
        SwaptionPtr(const boost::shared_ptr<VanillaSwap>& swap,
                    const boost::shared_ptr<Exercise>& exercise,
                    Settlement::Type type = Settlement::Physical,
                    Settlement::Method settlementMethod = Settlement::PhysicalOTC) {
            return new SwaptionPtr(
                new QuantLib::SwaptionExt(swap, exercise, type, settlementMethod));
        }

        %held_reader(Swaption, Settlement::Type, settlementType, const)
        %held_reader(Swaption, Settlement::Method, settlementMethod, const)
        %held_reader(Swaption, VanillaSwap::Type, type, const)
        %held_reader(Swaption, const boost::shared_ptr<VanillaSwap>&, underlyingSwap, const)

        Volatility impliedVolatility(
            Real price, const boost::shared_ptr<QuantLib::YieldTermStructure>& discountCurve,
            Volatility guess = 0.3, Real accuracy = 1.0e-4, Natural maxEvaluations = 100,
            Volatility minVol = 1.0e-7, Volatility maxVol = 4.0,
            VolatilityType type = ShiftedLognormal, Real displacement = 0.0) const {
            return held<Swaption>($self)->impliedVolatility(
                price, Handle<YieldTermStructure>(discountCurve), guess, accuracy, maxEvaluations,
                minVol, maxVol, type, displacement);
        }
        Real vega() { return held<Swaption>($self)->result<Real>("vega"); }
        Real delta() { return held<Swaption>($self)->result<Real>("delta"); }
        Real annuity() { return held<Swaption>($self)->result<Real>("annuity"); }
    }
};

%define %swaption_engine(MODEL, FACTORY)
%holder_subclass(core_##MODEL##SwaptionEngine, MODEL##SwaptionEnginePtr,
                 boost::shared_ptr<PricingEngine>) {
  public:
    %extend {
        MODEL##SwaptionEnginePtr(const boost::shared_ptr<YieldTermStructure>& discountCurve,
                                 double vol) {
            return new boost::shared_ptr<PricingEngine>(FACTORY(discountCurve, vol));
        }
    }
};
%enddef
%swaption_engine(Black, blackSwaptionEngine)
%swaption_engine(Bachelier, bachelierSwaptionEngine)
