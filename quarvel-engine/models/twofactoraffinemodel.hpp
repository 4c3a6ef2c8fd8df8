#pragma once

#include <ql/instruments/swaption.hpp>
#include <ql/models/shortrate/twofactormodel.hpp>

namespace QuantLib {

//! A short-rate model with P(t, T) = A(t, T) exp(-B(a, T - t) x - B(b, T - t) y).
class TwoFactorAffineModel : public TwoFactorModel, public AffineModel {
  public:
    virtual Real discountBond(Time now, Time maturity, Rate x, Rate y) const = 0;
    Real discountBond(Time now, Time maturity, Array factors) const override {
        QL_REQUIRE(factors.size() > 1,
                   "two factors model needs two inputs to compute discount bond");
        return discountBond(now, maturity, factors[0], factors[1]);
    }

    //! The value at this fixed rate, integrated in so many intervals over `range` standard
    //! deviations either way.
    virtual Real swaption(const Swaption::arguments& arguments, Rate fixedRate, Real range,
                          Size intervals) const = 0;

    virtual Real A(Time t, Time T) const = 0;
    virtual Real B(Real x, Time t) const = 0;

  protected:
    using TwoFactorModel::TwoFactorModel;
};

} // namespace QuantLib
