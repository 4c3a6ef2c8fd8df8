#pragma once

#include "structured/structuredswap.hpp"

#include <string>
#include <vector>

namespace QuantLib {

//! Prices a structured swap on the paths of a result file; docs/structured.md has the rules.
/*! It keeps the evaluation date on which it is built, and opens the file only to price. */
class MCStructuredSwapEngine
: public GenericEngine<StructuredSwap::arguments, Instrument::results> {
  public:
    MCStructuredSwapEngine(const std::string& payDiscount, const std::string& recDiscount,
                           const std::vector<std::string>& regressionNames, std::string fileName);

    void calculate() const override;

  private:
    std::string payDiscount_, recDiscount_;
    std::vector<std::string> regressionNames_;
    std::string fileName_;
    Date evaluationDate_;
};

} // namespace QuantLib
