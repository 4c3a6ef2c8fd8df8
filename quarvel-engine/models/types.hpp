// The library's names that models, calcs and generators use throughout.
#pragma once

#include "time/timegrid.hpp"

#include <ql/math/matrix.hpp>
#include <ql/methods/montecarlo/multipath.hpp>
#include <ql/models/parameter.hpp>
#include <ql/shared_ptr.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>

namespace scenariogenerator {

namespace ext = QuantLib::ext;

using QuantLib::Array, QuantLib::Matrix, QuantLib::MultiPath, QuantLib::Parameter;
using QuantLib::BusinessDayConvention, QuantLib::Calendar, QuantLib::Date, QuantLib::DayCounter,
    QuantLib::Period, QuantLib::TimeGridExt;
using QuantLib::Handle, QuantLib::Quote, QuantLib::YieldTermStructure;
using QuantLib::Rate, QuantLib::Real, QuantLib::Size, QuantLib::Time, QuantLib::Volatility;

} // namespace scenariogenerator
