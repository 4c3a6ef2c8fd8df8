#pragma once

#include <ql/cashflow.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

#include <array>
#include <optional>
#include <vector>

namespace QuantLib {

constexpr Spread basisPoint = 1.0e-4;

//! A number for the fixed leg and one for the floating leg, signed like Swap::legNPV.
using LegValues = std::array<Real, 2>;

//! What a vanilla swap has yet to pay as of one date, to be valued on any curve from that date.
/*! A snapshot: valuing it neither relinks the index nor reads the evaluation date or the store
    of fixings, so nothing outside it is disturbed by a shock or a look ahead. */
class SwapFlows {
  public:
    //! Today is the evaluation date. A sign is -1 for the paid leg and 1 for the received one.
    SwapFlows(const Date& today, const std::vector<Leg>& legs, const std::vector<Real>& signs);

    const Date& date() const { return date_; }

    //! As of a later date, with the fixings until then as the curve forecasts them.
    SwapFlows advancedTo(const Date& date, const YieldTermStructure& curve) const;

    struct Valuation {
        LegValues npv{}, bps{};
    };
    //! The curve both forecasts and discounts.
    Valuation valuedOn(const YieldTermStructure& curve) const;

  private:
    //! An index fixing that is not known yet: the simple rate from start to end.
    struct OpenFixing {
        Date date, start, end;
        Time span;
    };

    //! Pays weight * (rate + open fixing).
    struct Flow {
        Size leg;
        Date payment;
        Real weight;
        Rate rate;
        std::optional<OpenFixing> fixing;

        Rate rateOn(const YieldTermStructure& curve) const;
    };

    Date date_;
    std::vector<Flow> flows_;
};

} // namespace QuantLib
