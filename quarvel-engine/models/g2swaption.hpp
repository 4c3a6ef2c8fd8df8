#pragma once

#include "models/g2.hpp"

namespace scenariogenerator {

//! Brigo and Mercurio's integrand for a swaption under G2: its value given the first factor x at
//! exercise, times the density of x under the forward measure.
class G2Ext_Model::SwaptionPricingFunction {
  public:
    //! w is 1 for a payer and -1 for a receiver.
    SwaptionPricingFunction(const G2Ext_Model& model, Real w, Time start,
                            const std::vector<Time>& payTimes, Rate fixedRate);

    Real mux() const { return mux_; }
    Real sigmax() const { return sigmax_; }
    Real operator()(Real x) const;

  private:
    struct SolvingFunction;

    Real w_, mux_, muy_, sigmax_, sigmay_, rhoxy_;
    //! For each payment: its amount times A, and its loadings on x and y.
    Array amounts_, Ba_, Bb_;
};

} // namespace scenariogenerator
