#pragma once

#include "math/interpolationkinds.hpp"

#include <ql/termstructures/volatility/equityfx/blackvariancecurve.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! Total variance interpolated in time by a named kind, and flat volatility past the last date.
/*! Derived from the library's curve because its Black-Scholes process recognises that class. */
class BlackVarianceCurveExt : public BlackVarianceCurve {
  public:
    //! The last argument is not used.
    BlackVarianceCurveExt(const Date& referenceDate, const std::vector<Date>& dates,
                          const std::vector<Volatility>& volatilities, const DayCounter& dayCounter,
                          const std::string& interpolation, bool forceMonotoneVariance,
                          Real = Null<Real>());
    BlackVarianceCurveExt(const BlackVarianceCurveExt&) = delete;
    BlackVarianceCurveExt& operator=(const BlackVarianceCurveExt&) = delete;

    //! One value for each volatility. Notifies nobody, and changes nothing if it fails.
    void do_shock(const std::string& shockType, const std::vector<Real>& values);

  protected:
    Real blackVarianceImpl(Time t, Real) const override;

  private:
    void install(std::vector<Volatility> volatilities, bool mustBePositive);

    Interpolator1D::Type kind_;
    bool forceMonotoneVariance_;
    std::vector<Volatility> volatilities_;
    std::vector<Time> times_{0.0};
    std::vector<Real> variances_;
    Interpolation varianceCurve_;
};

} // namespace QuantLib
