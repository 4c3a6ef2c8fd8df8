#include "models/g2swaption.hpp"

#include "models/processes/g2process.hpp"

#include <ql/math/distributions/normaldistribution.hpp>
#include <ql/math/solvers1d/brent.hpp>

namespace scenariogenerator {

//! By how much payments worth lambda exp(-Bb y) fall short of par.
struct G2Ext_Model::SwaptionPricingFunction::SolvingFunction {
    const Array &lambda, &Bb;
    Real operator()(Real y) const {
        Real shortfall = 1.0;
        for (Size i = 0; i < lambda.size(); ++i)
            shortfall -= lambda[i] * std::exp(-Bb[i] * y);
        return shortfall;
    }
};

G2Ext_Model::SwaptionPricingFunction::SwaptionPricingFunction(const G2Ext_Model& model, Real w,
                                                              Time start,
                                                              const std::vector<Time>& payTimes,
                                                              Rate fixedRate)
: w_(w), amounts_(payTimes.size()), Ba_(payTimes.size()), Bb_(payTimes.size()) {
    const Real a = model.a(), b = model.b(), sigma = model.sigma(), eta = model.eta();
    const auto B = [&](Real speed) { return model.B(speed, start); };
    const auto mean = [&](Real speed, Volatility volatility, Real otherSpeed) {
        return -0.5 * std::pow(volatility * B(speed), 2) -
               model.rho() * sigma * eta * (B(speed) - B(a + b)) / otherSpeed;
    };
    mux_ = mean(a, sigma, b);
    muy_ = mean(b, eta, a);
    sigmax_ = sigma * std::sqrt(B(2.0 * a));
    sigmay_ = eta * std::sqrt(B(2.0 * b));
    rhoxy_ = QuantLib::factorCorrelation(a, b, model.rho(), start);

    for (Size i = 0; i < payTimes.size(); ++i) {
        const Time accrual = payTimes[i] - (i == 0 ? start : payTimes[i - 1]);
        const Real principal = i + 1 == payTimes.size() ? 1.0 : 0.0;
        amounts_[i] = (fixedRate * accrual + principal) * model.A(start, payTimes[i]);
        Ba_[i] = model.B(a, payTimes[i] - start);
        Bb_[i] = model.B(b, payTimes[i] - start);
    }
}

Real G2Ext_Model::SwaptionPricingFunction::operator()(Real x) const {
    const QuantLib::CumulativeNormalDistribution phi;
    const Real u = (x - mux_) / sigmax_;
    // The mean and the deviation of y, given x.
    const Real mean = muy_ + rhoxy_ * sigmay_ * u;
    const Real deviation = sigmay_ * std::sqrt(std::max(1.0 - rhoxy_ * rhoxy_, QL_EPSILON));

    const Array lambda = amounts_ * Exp(Ba_ * -x);
    QuantLib::Brent solver;
    solver.setMaxEvaluations(1000);
    const Real breakEven = solver.solve(SolvingFunction{lambda, Bb_}, 1e-6, 0.0, -100.0, 100.0);

    const Real h = (breakEven - mean) / deviation;
    Real value = phi(-w_ * h);
    for (Size i = 0; i < lambda.size(); ++i) {
        const Real spread = Bb_[i] * deviation;
        value -=
            lambda[i] * phi(-w_ * (h + spread)) * std::exp(0.5 * spread * spread - Bb_[i] * mean);
    }
    return std::exp(-0.5 * u * u) * value / (sigmax_ * std::sqrt(2.0 * M_PI));
}

} // namespace scenariogenerator
