#pragma once

#include <ql/instruments/barrieroption.hpp>
#include <ql/instruments/vanillaoption.hpp>

#include <vector>

namespace VizuzOzuViz {

//! Instruments that are ready to be priced.
struct InstrumentFactory {
    using Date = QuantLib::Date;
    using OptionType = QuantLib::Option::Type;

    // Calls and puts, each with an engine on a flat market anchored at the evaluation date.

    static boost::shared_ptr<QuantLib::VanillaOption>
    europeanoption(OptionType optionType, double x0, double strike, double rf, double div,
                   double vol, const Date& maturityDate);

    static boost::shared_ptr<QuantLib::VanillaOption>
    americanoption_for_greeks(OptionType optionType, double x0, double strike, double rf,
                              double div, double vol, const Date& maturityDate);

    static boost::shared_ptr<QuantLib::VanillaOption>
    bermudanoption_for_greeks(OptionType optionType, double x0, double strike, double rf,
                              double div, double vol, const std::vector<Date>& dates);

    static boost::shared_ptr<QuantLib::BarrierOption>
    barrieroption_for_greeks(OptionType optionType, QuantLib::Barrier::Type barrierType,
                             double barrier, double rebate, double x0, double strike, double rf,
                             double div, double vol, const Date& maturityDate);
};

} // namespace VizuzOzuViz
