#pragma once

#include "models/equitymodel.hpp"
#include "models/processes/blackscholesprocess.hpp"

namespace scenariogenerator {

//! dS/S = (r - q) dt + sigma dW. The Process holds the inputs, and decides what sigma is.
template <class Process>
class LognormalModel : public Equity_1FactorModel {
  public:
    //! After the texts: the initial price, the dividend curve, the risk-free curve, the volatility.
    template <class... Inputs>
    LognormalModel(const std::string& name, const std::string& modelType, const Inputs&... inputs)
    : Equity_1FactorModel(name, modelType), inputs_(inputs...) {
        process_ = newProcess({});
    }

    const Process& inputs() const { return inputs_; }

    void analytic_value(Array& out, const TimeGridExt& grid, int) const override {
        out = inputs_.expectedPath(grid);
    }

  private:
    ext::shared_ptr<QuantLib::GridProcess> newProcess(const TimeGridExt&) const override {
        return ext::make_shared<Process>(inputs_.stateVariable(), inputs_.dividendYield(),
                                         inputs_.riskFreeRate(), inputs_.blackVolatility());
    }

    Process inputs_;
};

//! A price that diffuses at its Black volatility.
using GeneralizedBlackScholes_Model = LognormalModel<QuantLib::GeneralizedBlackScholesProcess3>;

//! An exchange rate on handles, at its local volatility; the foreign curve is its dividend curve.
using GarmanKohlagen_Model = LognormalModel<QuantLib::GeneralizedBlackScholesProcess2>;

} // namespace scenariogenerator
