#pragma once

#include "termstructures/yieldtermstructure.hpp"

#include <ql/math/interpolation.hpp>
#include <ql/termstructures/yield/zeroyieldstructure.hpp>

#include <algorithm>
#include <vector>

namespace QuantLib {

//! A base curve with a spread on its zero rates, read in a given compounding.
/*! It may take over the base curve's extrapolation: past the last pillar it then continues its own
    spreaded rates, where it would otherwise spread the base curve's continuation. */
class ZeroSpreadedCurve : public ZeroYieldStructure, public YieldTermStructureExt {
  public:
    DayCounter dayCounter() const override { return base_->dayCounter(); }
    Calendar calendar() const override { return base_->calendar(); }
    Natural settlementDays() const override { return base_->settlementDays(); }
    const Date& referenceDate() const override { return base_->referenceDate(); }
    Date maxDate() const override { return base_->maxDate(); }
    Time maxTime() const override { return base_->maxTime(); }

    //! Fits it at the base curve's pillars.
    void set_extrapolation(const ext::shared_ptr<Extrapolation>& extrapolation) override;
    void update() override;

  protected:
    ZeroSpreadedCurve(Handle<YieldTermStructure> base, bool takesExtrapolation,
                      Compounding compounding, Frequency frequency);

    Rate zeroYieldImpl(Time t) const override;
    virtual Spread spreadAt(Time t) const = 0;
    //! Derives anew whatever depends on the base curve or the quotes.
    virtual void refresh() = 0;
    //! Does nothing for a curve that takes none over.
    void takeOverExtrapolation();

    Handle<YieldTermStructure> base_;

  private:
    Rate baseForwardAt(Time lastPillar) const;

    bool takesExtrapolation_;
    Compounding compounding_;
    Frequency frequency_;
};

//! One spread at all times: a parallel shift. The day counter is not used.
class ZeroSpreadedTermStructureExt : public ZeroSpreadedCurve {
  public:
    ZeroSpreadedTermStructureExt(Handle<YieldTermStructure> base, Handle<Quote> spread,
                                 bool takesExtrapolation, Compounding compounding,
                                 Frequency frequency, const DayCounter& = DayCounter());

  private:
    Spread spreadAt(Time) const override { return spread_->value(); }
    void refresh() final;

    Handle<Quote> spread_;
};

//! Spreads interpolated between dates, and none outside them. The day counter is not used.
template <class Interpolator>
class InterpolatedPiecewiseZeroSpreadedTermStructureExt : public ZeroSpreadedCurve {
  public:
    InterpolatedPiecewiseZeroSpreadedTermStructureExt(Handle<YieldTermStructure> base,
                                                      std::vector<Handle<Quote>> spreads,
                                                      std::vector<Date> dates,
                                                      bool takesExtrapolation,
                                                      Compounding compounding, Frequency frequency,
                                                      const DayCounter& = DayCounter(),
                                                      const Interpolator& interpolator = {})
    : ZeroSpreadedCurve(std::move(base), takesExtrapolation, compounding, frequency),
      spreads_(std::move(spreads)), dates_(std::move(dates)), times_(dates_.size()),
      values_(dates_.size()), interpolator_(interpolator) {
        QL_REQUIRE(!spreads_.empty(), "no spreads given");
        QL_REQUIRE(spreads_.size() == dates_.size(), "spread and date vector have different sizes");
        QL_REQUIRE(dates_.size() > 1,
                   "not enough points to interpolate: at least 2 required, 1 provided");
        QL_REQUIRE(std::is_sorted(dates_.begin(), dates_.end()), "spread dates must not decrease");
        for (const Handle<Quote>& spread : spreads_)
            registerWith(spread);
        refresh();
        enableExtrapolation(base_->allowsExtrapolation());
    }

  private:
    Spread spreadAt(Time t) const override {
        return t < times_.front() || t > times_.back() ? 0.0 : interpolation_(t, true);
    }

    void refresh() final {
        updateInterpolation();
        takeOverExtrapolation();
    }

    void updateInterpolation() {
        for (Size i = 0; i < dates_.size(); ++i) {
            times_[i] = timeFromReference(dates_[i]);
            values_[i] = spreads_[i]->value();
        }
        interpolation_ = interpolator_.interpolate(times_.begin(), times_.end(), values_.begin());
    }

    std::vector<Handle<Quote>> spreads_;
    std::vector<Date> dates_;
    std::vector<Time> times_;
    std::vector<Spread> values_;
    Interpolator interpolator_;
    Interpolation interpolation_;
};

} // namespace QuantLib
