#pragma once

#include "models/processmodel.hpp"

namespace scenariogenerator {

//! A Model with two factors, whose path is a function of the state of its process.
template <class Model>
class TwoFactor : public Model {
  public:
    //! The value of the path for this state at point i, which lies at time t.
    virtual Real value(const Array& state, Size i, Time t) const = 0;
    using Model::value;

  protected:
    TwoFactor(const std::string& name, const std::string& modelType) : Model(name, modelType, 2) {}

    void evolve_path(const TimeGridExt& grid) override {
        this->process_->walk(grid, this->random_, [&](const Array& state, Size i) {
            this->currentPath_[i] = value(state, i, grid[i]);
        });
    }
};

//! The correlation itself; fails unless it lies between -1 and 1.
inline Real checkedCorrelation(Real rho) {
    QL_REQUIRE(std::fabs(rho) <= 1.0, "correlation must be between -1 and 1 : " << rho);
    return rho;
}

} // namespace scenariogenerator
