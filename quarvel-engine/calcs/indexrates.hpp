// Market rates from a short-rate model's path. A fixing that is not null is the value at time 0.
#pragma once

#include "calcs/ratecalcs.hpp"

#include <ql/indexes/iborindex.hpp>
#include <ql/indexes/swapindex.hpp>

namespace scenariogenerator {

using QuantLib::Currency, QuantLib::IborIndex, QuantLib::Natural, QuantLib::SwapIndex;

//! The simple rate over the index's tenor from each grid date.
class LiborCalc : public RateCalc {
  public:
    LiborCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
              const ext::shared_ptr<IborIndex>& iborIndex, Real fixing);
    //! On an index of its own, which takes the calc's name.
    LiborCalc(const std::string& name, const ext::shared_ptr<ProcessValue>& pv, const Period& tenor,
              Natural settlementDays, const Currency& currency, const Calendar& calendar,
              BusinessDayConvention convention, bool endOfMonth, const DayCounter& dayCounter,
              Real fixing);

    std::string type() const override { return "libor"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override;

  private:
    void precalculate(const TimeGridExt& grid) override;
    void calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const override;
    IR_ProcessModel::LiborTerms terms() const;

    ext::shared_ptr<IborIndex> index_;
    Array fixings_;
    IR_ProcessModel::Record record_;
};

//! The par rate of the swap that starts at each point.
/*! Every such swap has the payment times of the one that starts on the evaluation date of the
    calc's construction. A last period that is not whole is dropped. */
class SwapRateCalc : public RateCalc {
  public:
    SwapRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                 const ext::shared_ptr<SwapIndex>& swapIndex, Real fixing);
    SwapRateCalc(std::string name, const ext::shared_ptr<ProcessValue>& pv,
                 const Period& maturityPeriod, const Period& couponPeriod, Natural settlementDays,
                 const Currency& currency, const Calendar& calendar,
                 BusinessDayConvention convention, bool endOfMonth, const DayCounter& dayCounter,
                 Real fixing);

    std::string type() const override { return "swaprate"; }
    void calculate_path(const Array& path, const TimeGridExt& grid, Array& out) const override;

  private:
    void precalculate(const TimeGridExt& grid) override;
    void calculateDirectly(const Array& path, const TimeGridExt& grid, Array& out) const override;

    IR_ProcessModel::SwapTerms terms_;
    Array fixings_;
    IR_ProcessModel::Records records_;
};

} // namespace scenariogenerator
