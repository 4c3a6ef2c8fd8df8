#pragma once

#include "models/ratemodel.hpp"

#include <ql/models/shortrate/onefactormodel.hpp>

namespace scenariogenerator {

//! A model whose one factor is the short rate r, with P(t, T) = A(t, T) exp(-B(t, T) r).
class IR_1FactorModel : public IR_ProcessModel, public QuantLib::OneFactorAffineModel {
  public:
    Real A(Time t, Time T) const final { return std::exp(logA(t, T)); }
    Real B(Time t, Time T) const override = 0;
    virtual Volatility sigma(Time t) const = 0;

    //! \name Closed forms at time t for the short rate x; terms and starts count from t
    //@{
    Real onefactor_discountBond(Time t, Time T, Rate x) const;
    Rate onefactor_spot(Time t, Time term, Rate x) const;
    Rate onefactor_forward(Time t, Time start, Time term, Rate x) const;
    //@}

    //! A new curve from the evaluation date, through the zero rates of 400 quarters for this rate.
    ext::shared_ptr<YieldTermStructure> build_model_yieldcurve(Rate r0) const;

    ext::shared_ptr<ShortRateDynamics> dynamics() const override { QL_FAIL("not implemented"); }
    Rate rate(Time, Time) const { QL_FAIL("not implemeted"); }
    Real modelCapPrice(Real) const { QL_FAIL("not implemeted"); }
    Real modelSwaptionPrice(Real) const { QL_FAIL("not implemeted"); }

    using ProcessModel::value;

  protected:
    IR_1FactorModel(const std::string& name, const std::string& modelType, Size arguments)
    : IR_ProcessModel(name, modelType, 1), OneFactorAffineModel(arguments) {}

  private:
    //! Where sigma is not the rate's absolute volatility, scales shock i for the rate at i - 1.
    virtual void scaleByLevel(const Array& /*path*/, Array& /*shocks*/) const {}

    Record loadings(const TimeGridExt& grid, const Array& terms) const override;
    void factorTerms(const Record& record, const Array& path, Array& output) const override;
    void priceShocks(const Record& record, const Array& path, Array& output) const override;
};

//! The value as a one-factor rate model; fails if it is none.
const IR_1FactorModel& asOneFactorModel(const ext::shared_ptr<ProcessValue>& value);

} // namespace scenariogenerator
