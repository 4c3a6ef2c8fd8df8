#pragma once

#include <ql/instrument.hpp>

#include <vector>

namespace QuantLib {

//! A weighted sum of instruments of any kind. It needs no engine and has no error estimate.
class PortfolioInstrument : public Instrument {
  public:
    //! A single multiple serves every instrument; surplus multiples are ignored.
    PortfolioInstrument(std::vector<Real> multiples,
                        std::vector<ext::shared_ptr<Instrument>> instruments);

    bool isExpired() const override;

    //! The sum over the members of multiple * measure(member), be it a number or a matrix.
    template <class Measure>
    auto weightedSum(const Measure& measure) const {
        auto sum = measure(instruments_[0]) * multiples_[0];
        for (Size i = 1; i < instruments_.size(); ++i)
            sum += measure(instruments_[i]) * multiples_[i];
        return sum;
    }

  private:
    void calculate() const override;
    void performCalculations() const override;

    std::vector<Real> multiples_;
    std::vector<ext::shared_ptr<Instrument>> instruments_;
};

} // namespace QuantLib
