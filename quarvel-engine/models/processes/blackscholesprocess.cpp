#include "models/processes/blackscholesprocess.hpp"

#include "math/exponentials.hpp"
#include "models/processes/pricegrowth.hpp"

#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/termstructures/volatility/equityfx/localconstantvol.hpp>
#include <ql/termstructures/volatility/equityfx/localvolcurve.hpp>
#include <ql/termstructures/volatility/equityfx/localvolsurface.hpp>

namespace QuantLib {
namespace {

bool ignoresStrike(const BlackVolTermStructure& volatility) {
    return dynamic_cast<const BlackConstantVol*>(&volatility) ||
           dynamic_cast<const BlackVarianceCurve*>(&volatility);
}

Real logDrift(Rate rate, Volatility sigma) {
    return rate - 0.5 * sigma * sigma;
}

} // namespace

Real LognormalProcess::drift(Time t, Real x) const {
    return logDrift(rates_.at(stepIndex_), diffusion(t, x));
}

Time LognormalProcess::time(const Date& date) const {
    return riskFreeCurve().timeFromReference(date);
}

Array LognormalProcess::expectedPath(const TimeGrid& grid) const {
    return forwardGrowthPath(x0(), riskFreeCurve(), dividendCurve(), grid);
}

Real LognormalProcess::next(Time t0, Real x0, Time dt, Real dw) const {
    const Volatility sigma = diffusion(t0, x0);
    return apply(x0, logDrift(rates_.at(stepIndex_), sigma) * dt + sigma * std::sqrt(dt) * dw);
}

void LognormalProcess::set_mutable_value_preset(const TimeGrid& grid) {
    set_base_mutable_value_preset(grid);
    rates_ = driftRates(riskFreeCurve(), dividendCurve(), grid);

    logMeans_ = logDeviations_ = Array(ignoresStrike(volatilityStructure()) ? grid.size() : 0, 0.0);
    for (Size i = 1; i < logMeans_.size(); ++i) {
        const Volatility sigma = diffusion(grid[i - 1], x0());
        logMeans_[i] = logDrift(rates_[i], sigma) * grid.dt(i - 1);
        logDeviations_[i] = sigma * std::sqrt(grid.dt(i - 1));
    }
}

void LognormalProcess::evolve_path(const TimeGrid& grid, const std::vector<Array>& random,
                                   Array& path) {
    const Array& z = random[0];
    if (logMeans_.empty()) {
        path[0] = x0();
        for (Size i = 1; i < grid.size(); ++i)
            path[i] = evolve(grid[i - 1], path[i - 1], grid.dt(i - 1), z[i], i);
        return;
    }

    for (Size i = 0; i < logMeans_.size(); ++i)
        path[i] = logMeans_[i] + logDeviations_[i] * z[i];
    exponentiate(path);
    compound(x0(), path);
}

GeneralizedBlackScholesProcess2::GeneralizedBlackScholesProcess2(
    Handle<Quote> x0, Handle<YieldTermStructure> dividendTS, Handle<YieldTermStructure> riskFreeTS,
    Handle<BlackVolTermStructure> blackVolTS)
: x0_(std::move(x0)), riskFreeRate_(std::move(riskFreeTS)), dividendYield_(std::move(dividendTS)),
  blackVolatility_(std::move(blackVolTS)) {
    registerWith(x0_);
    registerWith(riskFreeRate_);
    registerWith(dividendYield_);
    registerWith(blackVolatility_);
}

const Handle<LocalVolTermStructure>& GeneralizedBlackScholesProcess2::localVolatility() const {
    if (!updated_)
        localVolatility_.linkTo(newLocalVolatility());
    updated_ = true;
    return localVolatility_;
}

ext::shared_ptr<LocalVolTermStructure> GeneralizedBlackScholesProcess2::newLocalVolatility() const {
    if (const auto constant = ext::dynamic_pointer_cast<BlackConstantVol>(*blackVolatility_))
        return ext::make_shared<LocalConstantVol>(
            constant->referenceDate(), constant->blackVol(0.0, x0()), constant->dayCounter());
    if (const auto curve = ext::dynamic_pointer_cast<BlackVarianceCurve>(*blackVolatility_))
        return ext::make_shared<LocalVolCurve>(Handle<BlackVarianceCurve>(curve));
    return ext::make_shared<LocalVolSurface>(blackVolatility_, riskFreeRate_, dividendYield_, x0());
}

Real GeneralizedBlackScholesProcess2::diffusion(Time t, Real x) const {
    return localVolatility()->localVol(t, x, true);
}

void GeneralizedBlackScholesProcess2::update() {
    updated_ = false;
    LognormalProcess::update();
}

} // namespace QuantLib
