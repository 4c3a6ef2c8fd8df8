#pragma once

#include "termstructures/yieldtermstructure.hpp"
#include "termstructures/zeronodes.hpp"

#include <ql/termstructures/interpolatedcurve.hpp>
#include <ql/termstructures/yield/zeroyieldstructure.hpp>

namespace QuantLib {

//! Zero yields interpolated up to the last pillar, and an extrapolation object beyond it.
template <class Interpolator>
class InterpolatedZeroCurveExt : public ZeroYieldStructure,
                                 public YieldTermStructureExt,
                                 protected InterpolatedCurve<Interpolator> {
  public:
    //! Pillar times count from the first date. The extrapolation is stored as it is, unfitted.
    InterpolatedZeroCurveExt(const Date& referenceDate, std::vector<Date> dates,
                             const std::vector<Rate>& rates, const DayCounter& dayCounter,
                             const Calendar& calendar, const std::vector<Handle<Quote>>& jumps,
                             const std::vector<Date>& jumpDates, const Interpolator& interpolator,
                             const ext::shared_ptr<Extrapolation>& extrapolation,
                             Compounding compounding, Frequency frequency)
    : ZeroYieldStructure(referenceDate, calendar, dayCounter, jumps, jumpDates),
      InterpolatedCurve<Interpolator>(std::vector<Time>(), rates, interpolator),
      dates_(std::move(dates)) {
        initialize(compounding, frequency);
        YieldTermStructureExt::set_extrapolation(extrapolation);
        enableExtrapolation();
    }

    Date maxDate() const override {
        return this->maxDate_ != Date() ? this->maxDate_ : dates_.back();
    }

    const std::vector<Date>& dates() const { return dates_; }
    const std::vector<Time>& times() const { return this->times_; }
    const std::vector<Rate>& data() const { return this->data_; }

    std::vector<Date> pillarDates() const override { return dates(); }
    std::vector<Time> pillarTimes() const override { return times(); }
    std::vector<Real> pillarValues() const override { return data(); }

    void set_extrapolation(const ext::shared_ptr<Extrapolation>& extrapolation) override {
        Extrapolation& tail = *extrapolation;
        requirePillars(times());
        // f(T) = d/dT (T z(T))
        const Time last = times().back();
        tail.fit(*this, times(), data().back() + last * this->interpolation_.derivative(last));
        YieldTermStructureExt::set_extrapolation(extrapolation);
    }

  protected:
    //! Without pillars, for a bootstrap to fill.
    InterpolatedZeroCurveExt(const Date& referenceDate, const DayCounter& dayCounter,
                             const std::vector<Handle<Quote>>& jumps,
                             const std::vector<Date>& jumpDates, const Interpolator& interpolator)
    : ZeroYieldStructure(referenceDate, Calendar(), dayCounter, jumps, jumpDates),
      InterpolatedCurve<Interpolator>(interpolator) {}

    Rate zeroYieldImpl(Time t) const override {
        return t <= times().back() ? this->interpolation_(t, true) : extrapolation()->zeroYield(t);
    }

    mutable std::vector<Date> dates_;

  private:
    //! Turns the rates as given into continuously compounded yields, and interpolates those.
    void initialize(Compounding compounding, Frequency frequency) {
        const Date origin = dates_.empty() ? Date() : dates_.front();
        ZeroNodes nodes(origin, dates_, std::move(this->data_), dayCounter(), compounding,
                        frequency);
        this->times_ = std::move(nodes.times);
        this->data_ = std::move(nodes.yields);
        this->setupInterpolation();
    }
};

} // namespace QuantLib
