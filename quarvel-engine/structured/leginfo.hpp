#pragma once

#include <ql/cashflow.hpp>
#include <ql/currency.hpp>

#include <vector>

namespace QuantLib {

//! The right to cancel a swap, which belongs to whoever pays the leg that carries it.
class LegExerciseOption {
  public:
    struct Exercise {
        Date date;
        Date settlementDate; //!< the coupons paid after it are cancelled
        Real amount;         //!< paid by the holder on the settlement date
    };

    virtual ~LegExerciseOption() = default;
    virtual const std::vector<Exercise>& exercises() const = 0;
};

//! An option with a list of dates. Without amounts, exercise is free.
class StructuredLegExerciseOption : public LegExerciseOption {
  public:
    StructuredLegExerciseOption(const std::vector<Date>& dates,
                                const std::vector<Date>& settlementDates,
                                const std::vector<Real>& amounts);

    const std::vector<Exercise>& exercises() const override { return exercises_; }

  private:
    std::vector<Exercise> exercises_;
};

//! One leg of a structured swap: its coupons in the order of payment, and their currency.
class LegInfo {
  public:
    LegInfo(Leg coupons, Currency currency);
    virtual ~LegInfo() = default;

    const Leg& coupons() const { return coupons_; }
    const Currency& currency() const { return currency_; }
    //! Null for a leg that carries none.
    virtual const LegExerciseOption* option() const { return nullptr; }

  private:
    Leg coupons_;
    Currency currency_;
};

class VanillaLegInfo : public LegInfo {
  public:
    using LegInfo::LegInfo;
};

//! A leg that may carry an option.
class StructuredLegInfo : public LegInfo {
  public:
    StructuredLegInfo(Leg coupons, Currency currency, ext::shared_ptr<LegExerciseOption> option)
    : LegInfo(std::move(coupons), std::move(currency)), option_(std::move(option)) {}

    const LegExerciseOption* option() const override { return option_.get(); }

  private:
    ext::shared_ptr<LegExerciseOption> option_;
};

} // namespace QuantLib
