// Instruments, pricing engines and portfolios. Read an instrument's results only through
// held<T>($self), which applies the expiry rule.

%{
#include "instruments/portfolio.hpp"
#include "instruments/results.hpp"

using QuantLib::Instrument;
using QuantLib::PricingEngine;
using VizuzOzuViz::CalculationManyHelper;

boost::shared_ptr<Instrument> requiredInstrument(const boost::shared_ptr<Instrument>* holder) {
    QL_REQUIRE(*holder, "instrument type is required");
    return *holder;
}
%}

%holder(PricingEngine)
class PricingEngine {};

%extend boost::shared_ptr<Instrument> {
    %held_reader(Instrument, Real, NPV, const)
    %held_reader(Instrument, Real, errorEstimate, const)

    std::vector<double> results(std::string resultType) {
        return VizuzOzuViz::ResultsHelper::results(requiredInstrument($self), resultType);
    }
    std::vector<double> calculateMany(std::string parameterName, std::string operand,
                                      const std::vector<double>& values,
                                      std::string resultName) const {
        const auto instrument = requiredInstrument($self);
        return CalculationManyHelper::calculate_many_arr(
            instrument, {{parameterName}, {operand}, {values}, resultName, 1});
    }
    std::vector<double> calculateMany(std::vector<std::string> parameterNames,
                                      std::vector<std::string> operands,
                                      const std::vector<std::vector<double> >& values,
                                      std::string resultName) const {
        const auto instrument = requiredInstrument($self);
        return CalculationManyHelper::calculate_many_arr(
            instrument, {parameterNames, operands, values, resultName, 1});
    }
    std::vector<std::vector<double> >
    calculateMany2D(std::string parameterName1, std::string operand1, std::vector<double> values1,
                    std::string parameterName2, std::string operand2, std::vector<double> values2,
                    std::string resultName) const {
        const auto instrument = requiredInstrument($self);
        return CalculationManyHelper::calculate_many_arr2d(
            instrument, {{parameterName1, parameterName2}, {operand1, operand2},
                         {values1, values2}, resultName, 2});
    }
}
%precondition(Instrument::freeze, initialiseResults(**arg1))
%observable_holder(Instrument)
class Instrument {
  public:
    bool isExpired() const;
    void setPricingEngine(const boost::shared_ptr<PricingEngine>&);
    void recalculate();
    void freeze();
    void unfreeze();
};

%sequence_class(InstrumentVector, boost::shared_ptr<Instrument>)

%holder_subclass(Portfolio, PortfolioInstrumentPtr, boost::shared_ptr<Instrument>) {
  public:
    %extend {
        PortfolioInstrumentPtr(std::vector<double> multiples,
                               std::vector<boost::shared_ptr<Instrument> > instruments) {
            return new PortfolioInstrumentPtr(
                nested(boost::make_shared<QuantLib::PortfolioInstrument>(multiples, instruments),
                       {instruments.begin(), instruments.end()}));
        }
    }
};
