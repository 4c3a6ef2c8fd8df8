#pragma once

#include "termstructures/yieldtermstructure.hpp"
#include "termstructures/zeronodes.hpp"

#include <ql/termstructures/yield/zerocurve.hpp>

namespace QuantLib {

//! The library's interpolated zero curve, whose node rates can be shocked.
template <class Interpolator>
class ShockableZeroCurve : public InterpolatedZeroCurve<Interpolator>,
                           public YieldTermStructureExt {
  public:
    using InterpolatedZeroCurve<Interpolator>::InterpolatedZeroCurve;

    //! With a reference date that need not be the first node's.
    ShockableZeroCurve(const Date& referenceDate, const std::vector<Date>& dates,
                       const std::vector<Rate>& rates, const DayCounter& dayCounter,
                       const Calendar& calendar, const std::vector<Handle<Quote>>& jumps = {},
                       const std::vector<Date>& jumpDates = {},
                       const Interpolator& interpolator = {}, Compounding compounding = Continuous,
                       Frequency frequency = Annual)
    : InterpolatedZeroCurve<Interpolator>(referenceDate, dayCounter, jumps, jumpDates,
                                          interpolator) {
        ZeroNodes nodes(referenceDate, dates, rates, dayCounter, compounding, frequency);
        this->calendar_ = calendar;
        this->dates_ = dates;
        this->times_ = std::move(nodes.times);
        install(std::move(nodes.yields));
    }

    //! One value for each node after the first, which takes the same shock as the second.
    void do_shock(const std::string& shockType, const std::vector<Real>& values) override {
        std::vector<Real> shocks = values;
        if (!values.empty())
            shocks.insert(shocks.begin(), values.front());
        std::vector<Rate> yields = shocked(this->data_, shockType, shocks);
        // A curve that is still to be bootstrapped has no nodes.
        if (!yields.empty())
            install(std::move(yields));
    }

  private:
    //! Changes nothing if the interpolation refuses the yields.
    void install(std::vector<Rate> yields) {
        this->interpolation_ = this->interpolator_.interpolate(this->times_.begin(),
                                                               this->times_.end(), yields.begin());
        this->data_.swap(yields); // the interpolation's iterators follow the elements
    }
};

} // namespace QuantLib
