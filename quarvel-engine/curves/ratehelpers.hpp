// The instruments that a bootstrap reprices. They take their dates from the evaluation date.
#pragma once

#include "indexes/marketconvension.hpp"

#include <ql/termstructures/bootstraphelper.hpp>

#include <vector>

namespace QuantLib {

using RateHelperPtr = ext::shared_ptr<BootstrapHelper<YieldTermStructure>>;
using RateHelpers = std::vector<RateHelperPtr>;

//! A deposit that starts without a lag.
RateHelperPtr depositHelper(Rate rate, const Period& tenor, const MarketConvension& market);

//! A par swap that starts after the index's fixing days.
RateHelperPtr swapHelper(Rate rate, const Period& tenor, const MarketConvension& market,
                         Frequency fixedLegFrequency, const ext::shared_ptr<IborIndex>& index);

//! A bond that pays the rate as its coupon, at a clean price of par.
RateHelperPtr parBondHelper(Rate rate, const Period& tenor,
                            const MarketConvension_FixedBond& market, const Date& issueDate);

} // namespace QuantLib
