// The extended vanilla swap with its rate sensitivities, and its engines.

%{
#include "instruments/instrumentfactory.hpp"
#include "instruments/vanillaswapextengine.hpp"

using QuantLib::VanillaSwapExt;
using QuantLib::VanillaSwapExtEngine;
%}

namespace QuantLib {
typedef ::LegResultType LegResultType;
}

// The sensitivity NAME of the selected legs, and its decay.
%define %swap_sensitivity(RESULT, NAME, QUALIFIER...)
RESULT NAME(QuantLib::LegResultType::Type resultType) QUALIFIER {
    return held<VanillaSwapExt>($self)->NAME(resultType);
}
RESULT NAME##Decay(Date targetDate, QuantLib::LegResultType::Type resultType) const {
    return held<VanillaSwapExt>($self)->NAME##Decay(targetDate, resultType);
}
%enddef

%feature("kwargs") VanillaSwapExtPtr::VanillaSwapExtPtr;
%holder_subclass(core_VanillaSwapExt, VanillaSwapExtPtr, VanillaSwapPtr) {
  public:
    %extend {
        VanillaSwapExtPtr(VanillaSwap::Type type, Real nominal, Date settlementDate,
                          Period maturityTenor, Real fixedRate, Real spread,
                          const MarketConvensionPtr& mc) {
            return new VanillaSwapExtPtr(InstrumentFactory::vanillaswapext(
                type, nominal, settlementDate, maturityTenor, fixedRate, spread, mc));
        }
        %swap_sensitivity(Real, rho)
        %swap_sensitivity(Real, convexity, const)
        %swap_sensitivity(std::vector<Real>, partialRho, const)
        %swap_sensitivity(std::vector<Real>, partialConvexity, const)
        %held_reader(VanillaSwapExt, Date, previousFloatFixingDate, const)
        void _setPricingParams_YieldCurve(const boost::shared_ptr<YieldTermStructure>& yieldcurve) {
            priceOnCurve(*$self, yieldcurve);
        }
    }
};

%holder_subclass(core_VanillaSwapCCPExt, VanillaSwapExtCCPPtr, VanillaSwapExtPtr) {
  public:
    %extend {
        VanillaSwapExtCCPPtr(VanillaSwap::Type type, Real nominal, Date settlementDate,
                             Period maturityTenor, Real fixedRate, const IborIndexPtr& iborIndex,
                             Real spread, std::string familyName) {
            return new VanillaSwapExtCCPPtr(InstrumentFactory::vanillaswapext_ccp(
                type, nominal, settlementDate, maturityTenor, fixedRate, iborIndex, spread,
                familyName));
        }
    }
};

%holder_subclass(core_VanillaSwapExtEngine, VanillaSwapExtEnginePtr,
                 boost::shared_ptr<PricingEngine>) {
  public:
    %extend {
        VanillaSwapExtEnginePtr(const boost::shared_ptr<YieldTermStructure>& yieldcurve) {
            return new VanillaSwapExtEnginePtr(
                new VanillaSwapExtEngine(asYieldCurveExt(yieldcurve)));
        }
    }
};

%holder_subclass(core_VanillaSwapExtPartialGreekEngine, VanillaSwapExtPartialGreekEnginePtr,
                 boost::shared_ptr<PricingEngine>) {
  public:
    %extend {
        VanillaSwapExtPartialGreekEnginePtr(
            const boost::shared_ptr<YieldTermStructure>& yieldcurve,
            const std::vector<PeriodInterval>& partialGreekInterval) {
            return new VanillaSwapExtPartialGreekEnginePtr(
                new VanillaSwapExtEngine(asYieldCurveExt(yieldcurve), partialGreekInterval));
        }
    }
};
