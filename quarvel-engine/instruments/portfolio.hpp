#pragma once

#include "instruments/calculatemany.hpp"

#include <ql/instrument.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! A weighted sum of instruments of any kind. It needs no engine and has no error estimate.
class PortfolioInstrument : public Instrument {
  public:
    //! A single multiple serves every instrument; surplus multiples are ignored.
    PortfolioInstrument(std::vector<Real> multiples,
                        std::vector<ext::shared_ptr<Instrument>> instruments);

    bool isExpired() const override;

    //! The weighted sum of the members' results of this name, as one value.
    std::vector<Real> get_results(const std::string& name) const;
    //! The weighted sum of the members' grid runs.
    Matrix calculate_many(const CalculateManyParameter& parameter) const;

  private:
    //! The sum over i of measure(i) times the i-th multiple.
    template <class Measure>
    auto weightedSum(const Measure& measure) const;

    void calculate() const override;
    void performCalculations() const override;

    std::vector<Real> multiples_;
    std::vector<ext::shared_ptr<Instrument>> instruments_;
};

} // namespace QuantLib
