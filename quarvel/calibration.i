// Calibration helpers, and the calibrator that fits short-rate models to them.

%{
#include "calibration/calibrationhelpers.hpp"
#include "calibration/modelcalibrator.hpp"

#include <ql/models/shortrate/calibrationhelpers/caphelper.hpp>
#include <ql/models/shortrate/calibrationhelpers/swaptionhelper.hpp>

using QuantLib::BlackCalibrationHelper;
using QuantLib::CalibrationHelper;
using QuantLib::CapHelper;
using QuantLib::ModelCalibrator;
using QuantLib::SwaptionHelper;
%}

// as_swaption_helper may give a proxy without a helper, which fails like any empty holder.
%typemap(check, noblock=1) CalibrationHelper* self, BlackCalibrationHelper* self,
                           SwaptionHelper* self, CapHelper* self {
    if (swig_obj[0] == Py_None ? refuseNullObject("$symname", "$1_type")
                               : !$1 && refuseEmptyObject("$symname")) SWIG_fail;
}

%shared_ptr(CalibrationHelper)
class CalibrationHelper {
  public:
    virtual Real calibrationError() = 0;
};

%nodefaultctor BlackCalibrationHelper;
%shared_subclass(BlackCalibrationHelper, CalibrationHelper) {
  public:
    enum CalibrationErrorType { RelativePriceError, PriceError, ImpliedVolError };

    void setPricingEngine(const boost::shared_ptr<PricingEngine>& engine);
    Real marketValue() const;
    Real modelValue() const;
    Volatility impliedVolatility(Real targetValue, Real accuracy, Size maxEvaluations,
                                 Volatility minVol, Volatility maxVol);
    Real blackPrice(Volatility volatility);
    Handle<Quote> volatility() const;
    VolatilityType volatilityType() const;
    Real calibrationError();
};

// The constructor whose exercise and end are given as the parameters FIRST and SECOND.
%define %swaption_helper(FIRST_TYPE, FIRST, SECOND_TYPE, SECOND)
SwaptionHelper(const FIRST_TYPE& FIRST, const SECOND_TYPE& SECOND, const Handle<Quote>& volatility,
               const boost::shared_ptr<Index>& index, const Period& fixedLegTenor,
               const DayCounter& fixedLegDayCounter, const DayCounter& floatingLegDayCounter,
               const Handle<YieldTermStructure>& termStructure,
               BlackCalibrationHelper::CalibrationErrorType errorType =
                   BlackCalibrationHelper::RelativePriceError,
               const Real strike = Null<Real>(), const Real nominal = 1.0,
               const VolatilityType type = ShiftedLognormal, const Real shift = 0.0) {
    return new SwaptionHelper(FIRST, SECOND, volatility, iborIndexOn(index, termStructure),
                              fixedLegTenor, fixedLegDayCounter, floatingLegDayCounter,
                              termStructure, errorType, strike, nominal, type, shift);
}
%enddef

%bare_result(boost::shared_ptr<VanillaSwap>)
%bare_result(boost::shared_ptr<Swaption>)

%rename(core_SwaptionHelper) SwaptionHelper;
%shared_subclass(SwaptionHelper, BlackCalibrationHelper) {
  public:
    boost::shared_ptr<VanillaSwap> underlyingSwap() const;
    boost::shared_ptr<Swaption> swaption() const;
    %extend {
        %swaption_helper(Period, maturity, Period, length)
        %swaption_helper(Date, exerciseDate, Period, length)
        %swaption_helper(Date, exerciseDate, Date, endDate)

        std::vector<Real> times() { return timesOf(*$self); }
        Date swaptionExpiryDate() { return $self->swaption()->exercise()->date(0); }
        Real swaptionStrike() { return $self->underlyingSwap()->fixedRate(); }
        Real swaptionNominal() { return $self->underlyingSwap()->nominal(); }
        Date swaptionMaturityDate() { return $self->underlyingSwap()->fixedSchedule().endDate(); }
    }
};

%rename(core_CapHelper) CapHelper;
%shared_subclass(CapHelper, BlackCalibrationHelper) {
  public:
    CapHelper(const Period& length, const Handle<Quote>& volatility,
              const boost::shared_ptr<IborIndex>& index, Frequency fixedLegFrequency,
              const DayCounter& fixedLegDayCounter, bool includeFirstSwaplet,
              const Handle<YieldTermStructure>& termStructure,
              BlackCalibrationHelper::CalibrationErrorType errorType =
                  BlackCalibrationHelper::RelativePriceError,
              const VolatilityType type = ShiftedLognormal, const Real shift = 0.0);
    %extend {
        std::vector<Real> times() { return timesOf(*$self); }
    }
};

%sequence_class(CalibrationHelperVector, boost::shared_ptr<CalibrationHelper>)
%sequence_class(BlackCalibrationHelperVector, boost::shared_ptr<BlackCalibrationHelper>)

// An empty result is a proxy all the same, where that of as_black_helper is None.
%typemap(out) boost::shared_ptr<SwaptionHelper> as_swaption_helper {
    $result = SWIG_NewPointerObj(new $1_ltype($1), $&descriptor, SWIG_POINTER_OWN);
}
%inline %{
boost::shared_ptr<BlackCalibrationHelper>
as_black_helper(const boost::shared_ptr<CalibrationHelper>& h) {
    return held<BlackCalibrationHelper>(&h);
}
boost::shared_ptr<SwaptionHelper>
as_swaption_helper(const boost::shared_ptr<BlackCalibrationHelper>& h) {
    return held<SwaptionHelper>(&h);
}
%}

// The helpers come in their sequence class only, never in a list.
%apply const SWIGTYPE& { const std::vector<boost::shared_ptr<CalibrationHelper> >& helpers };

%rename(core_ModelCalibrator) ModelCalibrator;
class ModelCalibrator {
  public:
    std::vector<Real>
    calibrate_model(const ProcessModelPtr& processModel,
                    const std::vector<boost::shared_ptr<CalibrationHelper> >& helpers,
                    OptimizationMethod& method, const EndCriteria& criteria,
                    const Constraint& constraint = Constraint(),
                    const std::vector<Real>& weights = std::vector<Real>(),
                    const std::vector<bool>& fixParameters = std::vector<bool>());
};
