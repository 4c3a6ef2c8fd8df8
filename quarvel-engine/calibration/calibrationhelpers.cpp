#include "calibration/calibrationhelpers.hpp"

#include <list>

namespace QuantLib {

ext::shared_ptr<IborIndex> iborIndexOn(const ext::shared_ptr<Index>& index,
                                       const Handle<YieldTermStructure>& curve) {
    const auto ibor = ext::dynamic_pointer_cast<IborIndex>(index);
    QL_REQUIRE(ibor, "iborIndex type is required");
    return ibor->clone(curve);
}

std::vector<Time> timesOf(const BlackCalibrationHelper& helper) {
    std::list<Time> times;
    helper.addTimesTo(times);
    return {times.begin(), times.end()};
}

} // namespace QuantLib
