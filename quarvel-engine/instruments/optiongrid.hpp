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
    explicit OneAssetOptionPortfolioCalculateMany(const FlatMarket& market) : market_(market) {}

    const FlatMarket& market() const { return market_; }

    Matrix calculateMany(const Instrument& option,
                         const CalculateManyParameter& parameter) const override;

    //! One result, and no more, of a live option whose exercise is moved to the point's maturity.
    virtual Real resultAt(OptionResult result, const OptionPoint& point,
                          const Exercise& exercise) const = 0;

  private:
    FlatMarket market_;
};

} // namespace QuantLib
