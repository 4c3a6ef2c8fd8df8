#pragma once

#include "indexes/iborindex.hpp"
#include "instruments/legresulttype.hpp"
#include "instruments/swaprisk.hpp"

#include <ql/instruments/vanillaswap.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! A vanilla swap that also reports its rate sensitivities, in currency per basis point.
/*! They need a VanillaSwapExtEngine, and belong to the swap's last valuation. An unknown leg
    selector gives the null real. */
class VanillaSwapExt : public VanillaSwap {
  public:
    class arguments;
    class results;

    //! Both legs run on the one schedule and day counter.
    VanillaSwapExt(Type type, Real nominal, const Schedule& schedule, Rate fixedRate,
                   const ext::shared_ptr<IborIndex>& index, Spread spread,
                   const DayCounter& dayCounter);

    Real rho(LegResultType::Type legs) const;
    Real convexity(LegResultType::Type legs) const;
    //! One value for each bucket of the engine.
    std::vector<Real> partialRho(LegResultType::Type legs) const;
    std::vector<Real> partialConvexity(LegResultType::Type legs) const;

    //! \name Decay
    /*! The sensitivity at the target date, on the same curve definition, less today's. */
    //@{
    Real rhoDecay(const Date& target, LegResultType::Type legs) const;
    Real convexityDecay(const Date& target, LegResultType::Type legs) const;
    std::vector<Real> partialRhoDecay(const Date& target, LegResultType::Type legs) const;
    std::vector<Real> partialConvexityDecay(const Date& target, LegResultType::Type legs) const;
    //@}

    //! The latest fixing date before the evaluation date, or the null date.
    Date previousFloatFixingDate() const;

    void setupArguments(PricingEngine::arguments* args) const override;
    void fetchResults(const PricingEngine::results* r) const override;

  private:
    using Measure = LegValues SwapRisk::Sensitivity::*;

    SwapRisk* risk() const;
    std::vector<Real> today(Measure measure, SwapRisk::Shift shift, LegResultType::Type legs,
                            const char* name) const;
    std::vector<Real> decay(Measure measure, SwapRisk::Shift shift, const Date& target,
                            LegResultType::Type legs, const char* name) const;
    Real selected(const LegValues& values, LegResultType::Type legs) const;

    mutable ext::shared_ptr<SwapRisk> risk_;
};

class VanillaSwapExt::arguments : public Swap::arguments {
  public:
    Date date;
    ext::shared_ptr<IborIndex> iborIndex;

    void validate() const override;
};

class VanillaSwapExt::results : public Swap::results {
  public:
    ext::shared_ptr<SwapRisk> risk;

    void reset() override;
};

//! A swap of quarterly periods on the Korean exchange's calendar.
/*! It accrues by the index's day counter in the family "default", and by the clearing house's in
    "irskrw_krccp". */
ext::shared_ptr<VanillaSwapExt> MakeVanillaSwapExt(Swap::Type type, Real nominal,
                                                   const Date& settlementDate,
                                                   const Period& maturityTenor, Rate fixedRate,
                                                   const ext::shared_ptr<IborIndexExt>& index,
                                                   Spread spread, const std::string& familyName);

} // namespace QuantLib
