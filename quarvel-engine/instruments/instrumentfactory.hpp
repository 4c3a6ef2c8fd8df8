#pragma once

#include "indexes/marketconvension.hpp"
#include "instruments/vanillaswapext.hpp"

#include <ql/instruments/barrieroption.hpp>
#include <ql/instruments/vanillaoption.hpp>

#include <string>
#include <vector>

namespace VizuzOzuViz {

//! Instruments built from their market terms.
struct InstrumentFactory {
    using Date = QuantLib::Date;
    using OptionType = QuantLib::Option::Type;

    // Calls and puts, each with an engine on a flat market anchored at the evaluation date.

    static QuantLib::ext::shared_ptr<QuantLib::VanillaOption>
    europeanoption(OptionType optionType, double x0, double strike, double rf, double div,
                   double vol, const Date& maturityDate);

    static QuantLib::ext::shared_ptr<QuantLib::VanillaOption>
    americanoption_for_greeks(OptionType optionType, double x0, double strike, double rf,
                              double div, double vol, const Date& maturityDate);

    static QuantLib::ext::shared_ptr<QuantLib::VanillaOption>
    bermudanoption_for_greeks(OptionType optionType, double x0, double strike, double rf,
                              double div, double vol, const std::vector<Date>& dates);

    static QuantLib::ext::shared_ptr<QuantLib::BarrierOption>
    barrieroption_for_greeks(OptionType optionType, QuantLib::Barrier::Type barrierType,
                             double barrier, double rebate, double x0, double strike, double rf,
                             double div, double vol, const Date& maturityDate);

    // Swaps from the settlement date over the tenor, without an engine.

    //! Both legs follow the convention, which must be a swap's.
    static QuantLib::ext::shared_ptr<QuantLib::VanillaSwapExt>
    vanillaswapext(QuantLib::Swap::Type type, double nominal, const Date& settlementDate,
                   const QuantLib::Period& maturityTenor, double fixedRate, double spread,
                   const QuantLib::ext::shared_ptr<QuantLib::MarketConvension>& mc);

    //! The index must be an IborIndexExt; the families are those of MakeVanillaSwapExt.
    static QuantLib::ext::shared_ptr<QuantLib::VanillaSwapExt>
    vanillaswapext_ccp(QuantLib::Swap::Type type, double nominal, const Date& settlementDate,
                       const QuantLib::Period& maturityTenor, double fixedRate,
                       const QuantLib::ext::shared_ptr<QuantLib::Index>& index, double spread,
                       const std::string& familyName);
};

} // namespace VizuzOzuViz
