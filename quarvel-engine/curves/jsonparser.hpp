// Market data from parsed JSON. A curve or a parameter is given as
//
//     {"values": [{"tenor": "3M", "value": 0.2}, ...]}
//
// and its name is not used. Tenors count from the evaluation date.
#pragma once

#include <ql/models/parameter.hpp>
#include <ql/quote.hpp>
#include <ql/termstructures/volatility/equityfx/blackvoltermstructure.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

#include <json/value.h>

#include <string>

namespace QuantLib::jsonParser {

//! The number under that name; 0 if there is none.
ext::shared_ptr<Quote> make_quote(const std::string& name, const Json::Value& value);

//! Withdrawn: always fails.
ext::shared_ptr<YieldTermStructure> make_yield_ts(const std::string& name,
                                                  const Json::Value& value);

//! Linear in variance, whatever the "interpolation" member says.
ext::shared_ptr<BlackVolTermStructure> make_vol_ts(const std::string& name,
                                                   const Json::Value& value);

//! Piecewise constant, with the tenors as its names.
ext::shared_ptr<Parameter> make_parameter(const std::string& name, const Json::Value& value);

} // namespace QuantLib::jsonParser
