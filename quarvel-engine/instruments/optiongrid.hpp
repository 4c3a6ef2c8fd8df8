#pragma once

#include "instruments/calculatemany.hpp"
#include "instruments/optionpoint.hpp"

namespace QuantLib {

//! What a grid run can collect. Theta is per day.
enum class OptionResult { NPV, Delta, Gamma, Vega, Theta, Rho, DivRho, Payoff };

//! The grid runs of an option engine on a flat market.
/*! Every point is priced on a private market: neither the option nor anything global changes. */
class OneAssetOptionPortfolioCalculateMany : public PortfolioCalculateMany {
  public:
    Matrix calculateMany(const Instrument& option,
                         const CalculateManyParameter& parameter) const override;

    //! The market from which every point starts.
    virtual const FlatMarket& market() const = 0;

  private:
    //! One result, and no more, of a live option whose exercise is moved to the point's maturity.
    virtual Real resultAt(OptionResult result, const OptionPoint& point,
                          const Exercise& exercise) const = 0;
};

} // namespace QuantLib
