// The bases of the models of a share, an index or an exchange rate. Their path is the price.
#pragma once

#include "models/twofactormodel.hpp"
#include "randomnumbers/seedgenerator.hpp"

#include <ql/math/randomnumbers/rngtraits.hpp>

namespace scenariogenerator {

//! A price with one factor.
class Equity_1FactorModel : public ProcessModel {
  protected:
    Equity_1FactorModel(const std::string& name, const std::string& modelType)
    : ProcessModel(name, modelType, 1) {}
};

//! A price that is the first of two state variables.
class Equity_2FactorModel : public TwoFactor<ProcessModel> {
  public:
    Real value(const Array& state, Size, Time) const override { return state[0]; }
    using TwoFactor::value;

    void set_model_internal_random(const TimeGridExt& grid, Size seed) override {
        generator_ = Random::make_sequence_generator(grid.size() - 1, seed + index_ + 1);
    }

  protected:
    using TwoFactor::TwoFactor;
    using Random = QuantLib::PseudoRandom;

    //! For a model that needs normal numbers beyond those of its factors.
    Random::rsg_type generator_ = Random::make_sequence_generator(1, QuantLib::effectiveSeed(0));
};

} // namespace scenariogenerator
