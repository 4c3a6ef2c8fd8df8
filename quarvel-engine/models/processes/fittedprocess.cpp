#include "models/processes/fittedprocess.hpp"

#include "math/meanreversion.hpp"
#include "termstructures/curvefunctions.hpp"

namespace QuantLib {

FittedProcess::FittedProcess(Handle<YieldTermStructure> curve, Parameter a, Parameter sigma)
: curve_(std::move(curve)), x0_(instantaneousForward(**curve_, 0.0, false)), a_(std::move(a)),
  sigma_(std::move(sigma)) {
    QL_REQUIRE(a_(0.0) >= 0.0, "negative a given");
    QL_REQUIRE(sigma_(0.0) >= 0.0, "negative sigma given");
}

GaussianStep FittedProcess::step(Time t0, Time dt, Size index) const {
    const Real decay = std::exp(-a(t0) * dt);
    return {decay, alpha(t0 + dt, index) - alpha(t0, index - 1) * decay,
            std::sqrt(reversionVariance(a(t0), sigma(t0), dt))};
}

} // namespace QuantLib
