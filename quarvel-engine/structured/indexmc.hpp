#pragma once

#include "structured/payoffmc.hpp"

#include <ql/index.hpp>

#include <string>

namespace QuantLib {

//! One item of a result file, whose past is the fixings stored under its name.
class IndexMC : public Index, public PayoffMC {
  public:
    explicit IndexMC(std::string name) : PayoffMC({}, Timing::Current), name_(std::move(name)) {}

    std::string name() const override { return name_; }
    Calendar fixingCalendar() const override;
    bool isValidFixingDate(const Date&) const override { return true; }
    //! The stored fixing: without a path there is nothing to forecast from.
    Real fixing(const Date& fixingDate, bool forecastTodaysFixing = false) const override;

  private:
    Term* bind(Binding& binding, const Moment& moment) const override;

    std::string name_;
};

//! The leaf of a payoff tree that reads an item.
class IndexPayoffMC : public PayoffMC {
  public:
    explicit IndexPayoffMC(const std::string& name)
    : IndexPayoffMC(ext::make_shared<IndexMC>(name)) {}

    const ext::shared_ptr<IndexMC>& index() const { return index_; }

  private:
    explicit IndexPayoffMC(const ext::shared_ptr<IndexMC>& index)
    : PayoffMC({index}), index_(index) {}

    Term* bind(Binding& binding, const Moment& moment) const override;

    ext::shared_ptr<IndexMC> index_;
};

} // namespace QuantLib
