#pragma once

#include "models/processes/gridprocess.hpp"

#include <ql/processes/blackscholesprocess.hpp>

namespace QuantLib {

//! dS/S = (r - q) dt + sigma(t, S) dW, stepped in the logarithm with sigma as at the step's start.
class LognormalProcess : public StochasticProcess1DExt {
  public:
    Real drift(Time t, Real x) const override;
    Real expectation(Time, Real, Time) const override { QL_FAIL("not implemented"); }
    Real apply(Real x0, Real dx) const override { return x0 * std::exp(dx); }
    Time time(const Date& date) const override;

    void set_mutable_value_preset(const TimeGrid& grid) override;
    void evolve_path(const TimeGrid& grid, const std::vector<Array>& random, Array& path) override;

    //! The expected price at each point.
    Array expectedPath(const TimeGrid& grid) const;

  private:
    virtual const YieldTermStructure& riskFreeCurve() const = 0;
    virtual const YieldTermStructure& dividendCurve() const = 0;
    virtual const BlackVolTermStructure& volatilityStructure() const = 0;

    Real next(Time t0, Real x0, Time dt, Real dw) const override;

    Array rates_;
    //! By each step's end point; empty if the volatility depends on the price.
    Array logMeans_, logDeviations_;
};

//! The price process on handles, which it observes. It diffuses at the local volatility.
class GeneralizedBlackScholesProcess2 : public LognormalProcess {
  public:
    GeneralizedBlackScholesProcess2(Handle<Quote> x0, Handle<YieldTermStructure> dividendTS,
                                    Handle<YieldTermStructure> riskFreeTS,
                                    Handle<BlackVolTermStructure> blackVolTS);

    const Handle<Quote>& stateVariable() const { return x0_; }
    const Handle<YieldTermStructure>& riskFreeRate() const { return riskFreeRate_; }
    const Handle<YieldTermStructure>& dividendYield() const { return dividendYield_; }
    const Handle<BlackVolTermStructure>& blackVolatility() const { return blackVolatility_; }
    const Handle<LocalVolTermStructure>& localVolatility() const;

    Real x0() const override { return x0_->value(); }
    Real diffusion(Time t, Real x) const override;
    void update() override;

  private:
    const YieldTermStructure& riskFreeCurve() const override { return **riskFreeRate_; }
    const YieldTermStructure& dividendCurve() const override { return **dividendYield_; }
    const BlackVolTermStructure& volatilityStructure() const override { return **blackVolatility_; }
    ext::shared_ptr<LocalVolTermStructure> newLocalVolatility() const;

    Handle<Quote> x0_;
    Handle<YieldTermStructure> riskFreeRate_, dividendYield_;
    Handle<BlackVolTermStructure> blackVolatility_;
    mutable RelinkableHandle<LocalVolTermStructure> localVolatility_;
    mutable bool updated_ = false;
};

//! The price process on fixed inputs. It diffuses at the Black volatility itself.
class GeneralizedBlackScholesProcess3 : public LognormalProcess {
  public:
    using Curve = ext::shared_ptr<YieldTermStructure>;

    GeneralizedBlackScholesProcess3(Real x0, Curve dividendTS, Curve riskFreeTS,
                                    ext::shared_ptr<BlackVolTermStructure> blackVolTS)
    : x0_(x0), riskFreeRate_(std::move(riskFreeTS)), dividendYield_(std::move(dividendTS)),
      blackVolatility_(std::move(blackVolTS)) {}

    Real stateVariable() const { return x0_; }
    const Curve& riskFreeRate() const { return riskFreeRate_; }
    const Curve& dividendYield() const { return dividendYield_; }
    const ext::shared_ptr<BlackVolTermStructure>& blackVolatility() const {
        return blackVolatility_;
    }

    Real x0() const override { return x0_; }
    Real diffusion(Time t, Real x) const override { return blackVolatility_->blackVol(t, x, true); }

  private:
    const YieldTermStructure& riskFreeCurve() const override { return *riskFreeRate_; }
    const YieldTermStructure& dividendCurve() const override { return *dividendYield_; }
    const BlackVolTermStructure& volatilityStructure() const override { return *blackVolatility_; }

    Real x0_;
    Curve riskFreeRate_, dividendYield_;
    ext::shared_ptr<BlackVolTermStructure> blackVolatility_;
};

//! The library's own process on a grid; its step needs no preset values.
class GeneralizedBlackScholesProcessExt : public OnGrid<GeneralizedBlackScholesProcess> {
  public:
    using OnGrid<GeneralizedBlackScholesProcess>::OnGrid;
    using GeneralizedBlackScholesProcess::evolve, StochasticProcess::evolve;
    Real evolve(Time t0, Real x0, Time dt, Real dw, Size /*index*/) const {
        return evolve(t0, x0, dt, dw);
    }
};

} // namespace QuantLib
