#include "models/processes/pricegrowth.hpp"

#include "math/exponentials.hpp"
#include "termstructures/curveongrid.hpp"

namespace QuantLib {

Array driftRates(const YieldTermStructure& riskFree, const YieldTermStructure& dividend,
                 const TimeGrid& grid) {
    const CurveOnGrid earned(riskFree, grid), paidOut(dividend, grid);
    Array rates(grid.size());
    for (Size i = 0; i < grid.size(); ++i)
        rates[i] = earned.precalculated_forward(i) - paidOut.precalculated_forward(i);
    return rates;
}

Array forwardGrowthPath(Real x0, const YieldTermStructure& riskFree,
                        const YieldTermStructure& dividend, const TimeGrid& grid) {
    Array path = driftRates(riskFree, dividend, grid);
    for (Size i = 1; i < grid.size(); ++i)
        path[i] *= grid.dt(i - 1);
    exponentiate(path);
    compound(x0, path);
    return path;
}

void compound(Real x0, Array& path) {
    Real price = x0;
    for (Size i = 0; i < path.size(); ++i)
        path[i] = price = i == 0 ? x0 : price * path[i];
}

} // namespace QuantLib
