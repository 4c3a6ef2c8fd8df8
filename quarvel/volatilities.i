// Black and swaption volatility structures.

%{
#include "curves/volatilityfactories.hpp"

#include <ql/termstructures/volatility/swaption/swaptionvolstructure.hpp>

using QuantLib::BlackVolTermStructure;
using QuantLib::SwaptionVolatilityStructure;
%}

%observable_holder(BlackVolTermStructure)
class BlackVolTermStructure {
  public:
    Volatility blackVol(const Date&, Real strike, bool extrapolate = false) const;
    Volatility blackVol(Time, Real strike, bool extrapolate = false) const;
};

%testable_handle(BlackVolTermStructure)

%observable_holder(SwaptionVolatilityStructure)
class SwaptionVolatilityStructure {};

%holder_subclass(core_BlackConstantVol, BlackConstantVolPtr,
                 boost::shared_ptr<BlackVolTermStructure>) {
  public:
    %extend {
        BlackConstantVolPtr(const Date& referenceDate, Volatility volatility,
                            const std::string& family_name) {
            return new BlackConstantVolPtr(
                MakeBlackConstantVol(referenceDate, volatility, family_name));
        }
        BlackConstantVolPtr(const Date& referenceDate, Volatility volatility, const Calendar& cal,
                            const DayCounter& dayCounter) {
            return new BlackConstantVolPtr(
                MakeBlackConstantVol(referenceDate, volatility, cal, dayCounter));
        }
    }
};

%holder_subclass(core_BlackVarianceCurve, BlackVarianceCurvePtr,
                 boost::shared_ptr<BlackVolTermStructure>) {
  public:
    %extend {
        BlackVarianceCurvePtr(const Date& referenceDate, const std::vector<Period>& tenors,
                              const std::vector<Real>& volatilities,
                              Interpolator1D::Type interpolatorID, const std::string& family_name) {
            return new BlackVarianceCurvePtr(MakeBlackVarianceCurve(
                referenceDate, tenors, volatilities, interpolatorID, family_name));
        }
        BlackVarianceCurvePtr(const Date& referenceDate, const std::vector<Period>& tenors,
                              const std::vector<Real>& volatilities,
                              Interpolator1D::Type interpolatorID, const Calendar& cal,
                              const DayCounter& dayCounter, BusinessDayConvention bdc) {
            return new BlackVarianceCurvePtr(MakeBlackVarianceCurve(
                referenceDate, tenors, volatilities, interpolatorID, cal, dayCounter, bdc));
        }
        BlackVarianceCurvePtr(const Date& referenceDate, const std::vector<Date>& dates,
                              const std::vector<Real>& volatilities,
                              Interpolator1D::Type interpolatorID, const DayCounter& dayCounter) {
            return new BlackVarianceCurvePtr(MakeBlackVarianceCurve(
                referenceDate, dates, volatilities, interpolatorID, dayCounter));
        }
    }
};

%holder_subclass(core_BlackVarianceSurface, BlackVarianceSurfacePtr,
                 boost::shared_ptr<BlackVolTermStructure>) {
  public:
    %extend {
        BlackVarianceSurfacePtr(const Date& referenceDate, const std::vector<Period>& tenors,
                                const std::vector<Real>& strikes, const Matrix& blackVols,
                                const std::string& family_name) {
            return new BlackVarianceSurfacePtr(
                MakeBlackVarianceSurface(referenceDate, tenors, strikes, blackVols, family_name));
        }
        BlackVarianceSurfacePtr(const Date& referenceDate, const std::vector<Period>& tenors,
                                const std::vector<Real>& strikes, const Matrix& blackVols,
                                const Calendar& cal, const DayCounter& dayCounter,
                                BusinessDayConvention bdc) {
            return new BlackVarianceSurfacePtr(MakeBlackVarianceSurface(
                referenceDate, tenors, strikes, blackVols, cal, dayCounter, bdc));
        }
        BlackVarianceSurfacePtr(const Date& referenceDate, const std::vector<Date>& dates,
                                const std::vector<Real>& strikes, const Matrix& blackVols,
                                const DayCounter& dayCounter) {
            return new BlackVarianceSurfacePtr(
                MakeBlackVarianceSurface(referenceDate, dates, strikes, blackVols, dayCounter));
        }
    }
};
