// What the price processes share.
#pragma once

#include <ql/math/array.hpp>
#include <ql/termstructures/yieldtermstructure.hpp>
#include <ql/timegrid.hpp>

namespace QuantLib {

//! At each point, the instantaneous forward of the risk-free curve less that of the dividend curve.
/*! A step drifts at the rate of its end point. */
Array driftRates(const YieldTermStructure& riskFree, const YieldTermStructure& dividend,
                 const TimeGrid& grid);

//! The expected price under that drift.
Array forwardGrowthPath(Real x0, const YieldTermStructure& riskFree,
                        const YieldTermStructure& dividend, const TimeGrid& grid);

//! Turns the growth factors of the steps, each at its end point, into the prices from x0 on.
void compound(Real x0, Array& path);

} // namespace QuantLib
