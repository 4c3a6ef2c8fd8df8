#pragma once

#include "models/twofactoraffinemodel.hpp"
#include "models/twofactorratemodel.hpp"

namespace scenariogenerator {

//! r = x + y + phi(t) for two correlated Gaussian factors, with phi fitted to the curve.
/*! dx = -a x dt + sigma dW1, dy = -b y dt + eta dW2, dW1 dW2 = rho dt. The arguments are a, sigma,
    b and eta; rho is not calibrated. */
class G2Ext_Model : public IR_2FactorModel,
                    public QuantLib::TwoFactorAffineModel,
                    public QuantLib::TermStructureConsistentModel {
  public:
    class SwaptionPricingFunction;

    G2Ext_Model(const std::string& name, const std::string& modelType,
                const Handle<YieldTermStructure>& fittingCurve, Real a, Volatility sigma, Real b,
                Volatility eta, Real rho);

    Real a() const { return arguments_[0](0.0); }
    Volatility sigma() const { return arguments_[1](0.0); }
    Real b() const { return arguments_[2](0.0); }
    Volatility eta() const { return arguments_[3](0.0); }
    Real rho() const { return rho_; }

    //! The shift, which is also the expected short rate.
    Rate phi(Time t) const { return phi_(t); }
    //! The variance of the integral of x + y from t to T.
    Real V(Time t, Time T) const;
    //! The standard deviation of ln P(t, s).
    Real sigmaP(Time t, Time s) const;

    Real A(Time t, Time T) const override { return std::exp(logA(t, T)); }
    Real B(Real x, Time t) const override;
    Real discountBond(Time t, Time T, Rate x, Rate y) const override;
    using TwoFactorAffineModel::discountBond;
    QuantLib::DiscountFactor discount(Time t) const override;
    Real discountBondOption(QuantLib::Option::Type type, Real strike, Time maturity,
                            Time bondMaturity) const override;
    Real swaption(const QuantLib::Swaption::arguments& arguments, Rate fixedRate, Real range,
                  Size intervals) const override;
    ext::shared_ptr<ShortRateDynamics> dynamics() const override { QL_FAIL("not implemented"); }

    Real value(const Array& factors, Size, Time t) const override;
    using IR_2FactorModel::value;
    void analytic_value(Array& out, const TimeGridExt& grid, int kind) const override;
    //! Centres each factor, and rebuilds the rate from them.
    void momentmatching(Array& row) override;

    ext::shared_ptr<YieldTermStructure> model_yieldcurve() const override;
    std::vector<DebugPrintInfo> debug_value_print(const TimeGridExt& grid) const override;

  private:
    class FittingParameter;

    ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt&) const override;
    void evolve_path(const TimeGridExt& grid) override;
    void rateFromFactors();

    Real logA(Time t, Time T) const override;
    Record loadings(const TimeGridExt& grid, const Array& terms) const override;
    void factorTerms(const Record& record, const Array& path, Array& output) const override;
    void priceShocks(const Record& record, const Array& path, Array& output) const override;
    bool hasDirectIndexRates() const override { return false; }

    const YieldTermStructure& curve() const { return *model_yieldcurve(); }

    Real rho_;
    Parameter phi_;
};

} // namespace scenariogenerator
