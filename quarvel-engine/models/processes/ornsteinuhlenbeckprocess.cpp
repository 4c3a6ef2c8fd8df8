#include "models/processes/ornsteinuhlenbeckprocess.hpp"

#include "math/meanreversion.hpp"

namespace QuantLib {

OrnsteinUhlenbeckProcess2::OrnsteinUhlenbeckProcess2(Parameter speed, Parameter volatility, Real x0,
                                                     Real level)
: speed_(std::move(speed)), volatility_(std::move(volatility)), x0_(x0), level_(level) {
    constexpr Time longRun = 200.0;
    QL_REQUIRE(speed_(0.0) >= 0.0 || speed_(longRun) >= 0.0, "negative speed given");
    QL_REQUIRE(volatility_(0.0) >= 0.0 || volatility_(longRun) >= 0.0, "negative volatility given");
}

Real OrnsteinUhlenbeckProcess2::expectation(Time t0, Real x0, Time dt) const {
    return level_ + (x0 - level_) * std::exp(-speed_(t0) * dt);
}

Real OrnsteinUhlenbeckProcess2::variance(Time t0, Real, Time dt) const {
    return reversionVariance(speed_(t0), volatility_(t0), dt);
}

Real OrnsteinUhlenbeckProcess2::stdDeviation(Time t0, Real x0, Time dt) const {
    return std::sqrt(variance(t0, x0, dt));
}

GaussianStep OrnsteinUhlenbeckProcess2::step(Time t0, Time dt, Size) const {
    return {std::exp(-speed_(t0) * dt), expectation(t0, 0.0, dt), stdDeviation(t0, 0.0, dt)};
}

} // namespace QuantLib
