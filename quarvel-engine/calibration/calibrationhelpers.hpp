// What we add to the library's calibration helpers.
#pragma once

#include <ql/indexes/iborindex.hpp>
#include <ql/models/calibrationhelper.hpp>

#include <vector>

namespace QuantLib {

//! A copy of the index, which must be an Ibor index, that forecasts on the helper's curve.
ext::shared_ptr<IborIndex> iborIndexOn(const ext::shared_ptr<Index>& index,
                                       const Handle<YieldTermStructure>& curve);

//! The times that a lattice would need for the helper's instrument, in the helper's order.
std::vector<Time> timesOf(const BlackCalibrationHelper& helper);

} // namespace QuantLib
