#pragma once

#include "evolver/evolverbase.hpp"

#include <ql/math/statistics/generalstatistics.hpp>

namespace scenariogenerator {

//! The base of generators that keep their scenarios in memory. Positions count from 1.
class IEvolver : public IEvolverBase {
  public:
    MultiPath multipath(Size scen) const override;
    std::vector<Real> multipath_t_pos(Size scen, Size tPos) const override;

    //! A row for each time, a column for each model.
    Matrix mean() const;
    Matrix statistics_noArg(StaticCalcNoArgType kind) const override;
    Matrix statistics_singleArg(StaticCalcSingleArgType, Real) const override {
        QL_FAIL("not implemented.");
    }

  protected:
    using IEvolverBase::IEvolverBase;

    //! By model and time, with a sample for each scenario.
    std::vector<std::vector<QuantLib::GeneralStatistics>> results_;

  private:
    void requireGenerated() const;
    void requireScenario(Size scen) const;
};

} // namespace scenariogenerator
