#pragma once

#include "curves/yieldcurve.hpp"
#include "time/periodinterval.hpp"

namespace QuantLib {

//! From one curve definition: the curve at other dates, and shocked copies and views of it.
/*! Shifts are added to annually compounded zero rates; 0.0001 is one basis point. */
class YieldCurveBuilder {
  public:
    using CurvePtr = ext::shared_ptr<YieldTermStructure>;

    explicit YieldCurveBuilder(const YieldCurveExt& curve);

    //! \name The base curve
    /*! What shocks are applied to. At first it is the definition, built. */
    //@{
    const Handle<YieldTermStructure>& basecurve() const { return base_; }
    void set_basecurve(const CurvePtr& curve) { base_.linkTo(curve); }
    void setback_basecurve() { base_.linkTo(initial_); }
    //@}

    //! \name Curves of their own
    //@{
    CurvePtr clone() const { return clone(definition_); }
    CurvePtr clone(const Date& referenceDate) const;
    CurvePtr clone(const YieldCurveExt& curve) const;

    //! The definition on the base curve's rates at its pillars, those in the bucket shifted.
    CurvePtr shock_clone(const PeriodInterval& bucket, Spread shift,
                         const Date& referenceDate) const;
    //! The same for another definition, on the base curve's rates at that definition's tenors.
    CurvePtr zero_shock_clone(const PeriodInterval& bucket, Spread shift,
                              const YieldCurveExt& curve, const Date& referenceDate) const;
    //! A definition with rates of zero, every so many years up to the last tenor.
    YieldCurveExt curve_info_rebuild_clone(Integer years, const Date& referenceDate) const;
    //@}

    //! \name Views that follow the base curve
    //@{
    CurvePtr zero_shock_wrapper(Spread shift, bool takesExtrapolation) const;
    //! Shifted on (start, end], whatever the bucket includes. The two dates count from the
    //! definition's reference date, wherever the base curve has been moved.
    CurvePtr zero_shock_wrapper(const PeriodInterval& bucket, Spread shift,
                                bool takesExtrapolation) const;
    //@}

  private:
    //! The definition at the reference date, on the base curve's rates at one date a pillar.
    CurvePtr shockedAt(const std::vector<Date>& dates, const PeriodInterval& bucket, Spread shift,
                       YieldCurveExt definition, const Date& referenceDate) const;

    YieldCurveExt definition_;
    CurvePtr initial_;
    RelinkableHandle<YieldTermStructure> base_;
};

} // namespace QuantLib
