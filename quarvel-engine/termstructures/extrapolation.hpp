#pragma once

#include "math/interpolationkinds.hpp"

#include <ql/math/matrix.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace QuantLib {

//! What a yield curve answers past its last pillar. The curve that installs it fits it in place.
class Extrapolation {
  public:
    virtual ~Extrapolation() = default;

    Extrapolator1D::Type type() const { return type_; }
    virtual DiscountFactor discount(Time t) const = 0;
    //! Continuously compounded, for t > 0.
    virtual Rate zeroYield(Time t) const = 0;
    //! An unfitted object with the same parameters.
    virtual ext::shared_ptr<Extrapolation> clone() const = 0;

    //! Initialises the object to continue the curve from the last of its pillar times.
    /*! The curve is read only up to there, and `lastForward` is its instantaneous forward there. */
    virtual void fit(const YieldTermStructure& curve, const std::vector<Time>& pillars,
                     Rate lastForward) = 0;

  protected:
    explicit Extrapolation(Extrapolator1D::Type type) : type_(type) {}

  private:
    Extrapolator1D::Type type_;
};

//! Fails unless the pillars, the first of them at time 0, are enough to fit an extrapolation.
void requirePillars(const std::vector<Time>& pillars);

//! An unfitted extrapolation of the kind; Smith-Wilson has alpha 0.14 and an ultimate rate of 4.2%.
ext::shared_ptr<Extrapolation> makeExtrapolation(Extrapolator1D::Type kind);

//! Holds a rate constant.
class FlatExtrapolation : public Extrapolation {
  public:
    //! From "spot" or "forward", in any letter case.
    static ext::shared_ptr<Extrapolation> of(const std::string& rateType);

  protected:
    using Extrapolation::Extrapolation;
};

//! P(t) = exp(-z t), with z the zero yield at the last pillar.
class FlatSpotExtrapolation : public FlatExtrapolation {
  public:
    FlatSpotExtrapolation() : FlatExtrapolation(Extrapolator1D::FlatSpot) {}

    void initialize(Rate zero) { zero_ = zero; }

    DiscountFactor discount(Time t) const override { return std::exp(-zero_ * t); }
    Rate zeroYield(Time) const override { return zero_; }
    ext::shared_ptr<Extrapolation> clone() const override { return makeExtrapolation(type()); }
    void fit(const YieldTermStructure& curve, const std::vector<Time>& pillars, Rate) override;

  private:
    Rate zero_ = 0.0;
};

//! P(t) = P(T) exp(-f (t - T)), with f the instantaneous forward at the last pillar T.
class FlatForwardExtrapolation : public FlatExtrapolation {
  public:
    FlatForwardExtrapolation() : FlatExtrapolation(Extrapolator1D::FlatForward) {}

    void initialize(Time lastTime, DiscountFactor lastDiscount, Rate lastForward);
    Rate instFwdMax() const { return lastForward_; }

    DiscountFactor discount(Time t) const override { return std::exp(logDiscount(t)); }
    Rate zeroYield(Time t) const override { return -logDiscount(t) / t; }
    ext::shared_ptr<Extrapolation> clone() const override { return makeExtrapolation(type()); }
    void fit(const YieldTermStructure& curve, const std::vector<Time>& pillars,
             Rate lastForward) override;

  private:
    Real logDiscount(Time t) const { return lastLogDiscount_ - (t - lastTime_) * lastForward_; }

    Time lastTime_ = 1000.0;
    Real lastLogDiscount_ = 0.0;
    Rate lastForward_ = 0.0;
};

//! P(t) = exp(-omega t) + sum of zeta_i W(t, u_i), through the discount factors at the pillars u_i.
/*! Forwards converge, at the speed alpha, to omega = ln(1 + ufr). */
class SmithWilsonExtrapolation : public Extrapolation {
  public:
    SmithWilsonExtrapolation(Real alpha, Rate ufr);

    void initialize(const Array& times, const Array& dfs);
    Real alpha() const { return alpha_; }
    Rate ufr() const { return ufr_; }

    //! W(t, u) = exp(-omega (t + u)) (alpha m - exp(-alpha M) sinh(alpha m)), m <= M being t and u.
    Real wilson_value(Time t, Time u) const;
    Matrix wilson(const Array& a, const Array& b) const;

    DiscountFactor discount(Time t) const override;
    Rate zeroYield(Time t) const override;
    ext::shared_ptr<Extrapolation> clone() const override;
    void fit(const YieldTermStructure& curve, const std::vector<Time>& pillars, Rate) override;

  private:
    //! W(t, u) exp(omega (t + u)).
    Real kernel(Time t, Time u) const;
    //! P(t) exp(omega t), which does not underflow however late t is.
    Real excess(Time t) const;

    Real alpha_;
    Rate ufr_, omega_;
    Array times_;
    Array weights_; // zeta_i exp(-omega u_i)
};

} // namespace QuantLib
