#pragma once

#include "models/types.hpp"

#include <string>

namespace scenariogenerator {

//! A further result that can be attached to a model and valued on the simulated paths.
class AddtionalResultCalculation {
  public:
    virtual ~AddtionalResultCalculation() = default;
    virtual Real value(const Date& date, Size index, const MultiPath& paths) const = 0;

    std::string name() const { return name_; }
    std::string calc_type() const { return calcType_; }
    std::string origin_currency_name() const { return originCurrency_; }
    std::string target_currency_name() const { return targetCurrency_; }
    std::string output_type() const { return outputType_; }

  protected:
    std::string name_, calcType_, originCurrency_, targetCurrency_, outputType_;
};

} // namespace scenariogenerator
