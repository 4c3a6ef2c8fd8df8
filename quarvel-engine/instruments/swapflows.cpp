#include "instruments/swapflows.hpp"

#include "termstructures/curvefunctions.hpp"

#include <ql/cashflows/iborcoupon.hpp>
#include <ql/indexes/iborindex.hpp>

namespace QuantLib {
namespace {

//! Today's fixing counts as soon as it is stored, and is forecast until then.
bool hasFixed(const IborCoupon& coupon, const Date& today) {
    const Date fixingDate = coupon.fixingDate();
    return fixingDate < today ||
           (fixingDate == today && coupon.index()->hasHistoricalFixing(today));
}

} // namespace

SwapFlows::SwapFlows(const Date& today, const std::vector<Leg>& legs,
                     const std::vector<Real>& signs)
: date_(today) {
    for (Size leg = 0; leg < legs.size(); ++leg) {
        for (const ext::shared_ptr<CashFlow>& cashFlow : legs[leg]) {
            if (cashFlow->hasOccurred(date_))
                continue;
            const auto& coupon = dynamic_cast<const Coupon&>(*cashFlow);
            const Real weight = signs[leg] * coupon.nominal() * coupon.accrualPeriod();
            const auto* ibor = dynamic_cast<const IborCoupon*>(&coupon);
            if (ibor && !hasFixed(*ibor, date_))
                flows_.push_back({leg, coupon.date(), weight, ibor->spread(),
                                  OpenFixing{ibor->fixingDate(), ibor->fixingValueDate(),
                                             ibor->fixingEndDate(), ibor->spanningTime()}});
            else
                flows_.push_back({leg, coupon.date(), weight, coupon.rate(), std::nullopt});
        }
    }
}

SwapFlows SwapFlows::advancedTo(const Date& date, const YieldTermStructure& curve) const {
    SwapFlows later = *this;
    later.date_ = date;
    later.flows_.clear();
    for (Flow flow : flows_) {
        if (flow.payment <= date)
            continue;
        if (flow.fixing && flow.fixing->date < date) {
            flow.rate = flow.rateOn(curve);
            flow.fixing.reset();
        }
        later.flows_.push_back(flow);
    }
    return later;
}

SwapFlows::Valuation SwapFlows::valuedOn(const YieldTermStructure& curve) const {
    Valuation valuation;
    for (const Flow& flow : flows_) {
        const Real annuity = flow.weight * discount(curve, flow.payment, true);
        valuation.npv[flow.leg] += annuity * flow.rateOn(curve);
        valuation.bps[flow.leg] += annuity * basisPoint;
    }
    return valuation;
}

Rate SwapFlows::Flow::rateOn(const YieldTermStructure& curve) const {
    if (!fixing)
        return rate;
    const Real growth = discount(curve, fixing->start, true) / discount(curve, fixing->end, true);
    return rate + (growth - 1.0) / fixing->span;
}

} // namespace QuantLib
