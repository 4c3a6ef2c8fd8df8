#include "instruments/vanillaswapext.hpp"

#include "indexes/marketconvension.hpp"
#include "instruments/vanillaswapextengine.hpp"
#include "time/dates.hpp"
#include "time/evaluationdate.hpp"
#include "time/scheduleext.hpp"
#include "time/southkorea.hpp"
#include "utilities/nametable.hpp"

#include <ql/cashflows/iborcoupon.hpp>

#include <algorithm>

namespace QuantLib {
namespace {

using Sensitivity = SwapRisk::Sensitivity;
using Shift = SwapRisk::Shift;

} // namespace

VanillaSwapExt::VanillaSwapExt(Type type, Real nominal, const Schedule& schedule, Rate fixedRate,
                               const ext::shared_ptr<IborIndex>& index, Spread spread,
                               const DayCounter& dayCounter)
: VanillaSwap(type, nominal, schedule, fixedRate, dayCounter, schedule, index, spread, dayCounter) {
}

Real VanillaSwapExt::rho(LegResultType::Type legs) const {
    return today(&Sensitivity::rho, Shift::Parallel, legs, "rho").front();
}

Real VanillaSwapExt::convexity(LegResultType::Type legs) const {
    return today(&Sensitivity::convexity, Shift::Parallel, legs, "convexity").front();
}

std::vector<Real> VanillaSwapExt::partialRho(LegResultType::Type legs) const {
    return today(&Sensitivity::rho, Shift::ByBucket, legs, "partialRho");
}

std::vector<Real> VanillaSwapExt::partialConvexity(LegResultType::Type legs) const {
    return today(&Sensitivity::convexity, Shift::ByBucket, legs, "partialConv");
}

Real VanillaSwapExt::rhoDecay(const Date& target, LegResultType::Type legs) const {
    return decay(&Sensitivity::rho, Shift::Parallel, target, legs, "rhoDecay").front();
}

Real VanillaSwapExt::convexityDecay(const Date& target, LegResultType::Type legs) const {
    return decay(&Sensitivity::convexity, Shift::Parallel, target, legs, "convexityDecay").front();
}

std::vector<Real> VanillaSwapExt::partialRhoDecay(const Date& target,
                                                  LegResultType::Type legs) const {
    return decay(&Sensitivity::rho, Shift::ByBucket, target, legs, "partialRhoDecay");
}

std::vector<Real> VanillaSwapExt::partialConvexityDecay(const Date& target,
                                                        LegResultType::Type legs) const {
    return decay(&Sensitivity::convexity, Shift::ByBucket, target, legs, "partialConvexityDecay");
}

Date VanillaSwapExt::previousFloatFixingDate() const {
    const Date today = evaluationDate();
    for (auto flow = floatingLeg().rbegin(); flow != floatingLeg().rend(); ++flow) {
        const auto coupon = ext::dynamic_pointer_cast<IborCoupon>(*flow);
        if (coupon && coupon->fixingDate() < today)
            return coupon->fixingDate();
    }
    return {};
}

void VanillaSwapExt::setupArguments(PricingEngine::arguments* args) const {
    VanillaSwap::setupArguments(args);
    if (auto* extended = dynamic_cast<arguments*>(args)) {
        extended->date = evaluationDate();
        extended->iborIndex = iborIndex();
    }
}

void VanillaSwapExt::fetchResults(const PricingEngine::results* r) const {
    VanillaSwap::fetchResults(r);
    const auto* extended = dynamic_cast<const results*>(r);
    risk_ = extended ? extended->risk : nullptr;
}

SwapRisk* VanillaSwapExt::risk() const {
    calculate();
    if (isExpired()) {
        // No engine runs for an expired swap, whose sensitivities are those of no flows.
        const auto engine = ext::dynamic_pointer_cast<VanillaSwapExtEngine>(engine_);
        risk_ = engine ? engine->riskOf(SwapFlows(evaluationDate(), legs_, payer_)) : nullptr;
    }
    return risk_.get();
}

std::vector<Real> VanillaSwapExt::today(Measure measure, Shift shift, LegResultType::Type legs,
                                        const char* name) const {
    std::vector<Real> values;
    if (SwapRisk* const current = risk())
        for (const Sensitivity& sensitivity : current->sensitivities(shift, current->date()))
            values.push_back(selected(sensitivity.*measure, legs));
    QL_REQUIRE(!values.empty(), name << " result not available");
    return values;
}

std::vector<Real> VanillaSwapExt::decay(Measure measure, Shift shift, const Date& target,
                                        LegResultType::Type legs, const char* name) const {
    QL_REQUIRE(ext::dynamic_pointer_cast<VanillaSwapExtEngine>(engine_),
               "pricing engine is not available");
    QL_REQUIRE(target != Date(), "date is null");
    std::vector<Real> values = today(measure, shift, legs, name);

    // The evaluation date may have moved either way since the valuation.
    const Date earliest = std::max(evaluationDate(), risk_->date());
    QL_REQUIRE(target >= earliest, "target date (" << isoDate(target)
                                                   << ") is before the evaluation date ("
                                                   << isoDate(earliest) << ")");
    const std::vector<Sensitivity>& later = risk_->sensitivities(shift, target);
    for (Size i = 0; i < values.size(); ++i)
        if (values[i] != Null<Real>())
            values[i] = selected(later[i].*measure, legs) - values[i];
    return values;
}

Real VanillaSwapExt::selected(const LegValues& values, LegResultType::Type legs) const {
    const Real fixed = values[0] * payer_[0], floating = values[1] * payer_[1];
    switch (legs) {
    case LegResultType::Net:
        return values[0] + values[1];
    case LegResultType::Pay:
        return type() == Payer ? fixed : floating;
    case LegResultType::Receive:
        return type() == Payer ? floating : fixed;
    case LegResultType::Fixed:
        return fixed;
    case LegResultType::Floating:
        return floating;
    default:
        return Null<Real>();
    }
}

void VanillaSwapExt::arguments::validate() const {
    Swap::arguments::validate();
    QL_REQUIRE(date != Date(), "date is null");
    QL_REQUIRE(iborIndex, "iborindex is null");
    QL_REQUIRE(ext::dynamic_pointer_cast<IborIndexExt>(iborIndex),
               "iborindex's yieldcurve handle must be relinkable, use iborindexext");
}

void VanillaSwapExt::results::reset() {
    Swap::results::reset();
    risk.reset();
}

ext::shared_ptr<VanillaSwapExt> MakeVanillaSwapExt(Swap::Type type, Real nominal,
                                                   const Date& settlementDate,
                                                   const Period& maturityTenor, Rate fixedRate,
                                                   const ext::shared_ptr<IborIndexExt>& index,
                                                   Spread spread, const std::string& familyName) {
    static const NameTable<bool> isCleared{{"IRSKRW_KRCCP", true}, {"DEFAULT", false}};
    const DayCounter dayCounter = isCleared.parse(familyName, "unknown family_name : " + familyName)
                                      ? marketConvension::get_daycounter(familyName)
                                      : index->dayCounter();
    const ScheduleExt schedule(settlementDate, maturityTenor, Period(3, Months),
                               SouthKoreaExt(SouthKoreaExt::KRX), ModifiedFollowing,
                               DateGeneration::Forward);
    return ext::make_shared<VanillaSwapExt>(type, nominal, schedule, fixedRate, index, spread,
                                            dayCounter);
}

} // namespace QuantLib
