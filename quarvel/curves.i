// The concrete yield curves.

%{
#include "curves/concretecurves.hpp"
#include "curves/curvefactory.hpp"
#include "termstructures/quotehandle.hpp"

#include <ql/termstructures/yield/forwardspreadedtermstructure.hpp>
#include <ql/termstructures/yield/zerospreadedtermstructure.hpp>

#include <boost/algorithm/string/predicate.hpp>

using QuantLib::MarketCurveRate;
using QuantLib::YieldCurveExt;
using VizuzOzuViz::YieldCurveFactory;
%}

%holder_subclass(core_ZeroSpreadedTermStructure, ZeroSpreadedTermStructurePtr,
                 boost::shared_ptr<YieldTermStructure>) {
  public:
    %extend {
        ZeroSpreadedTermStructurePtr(const boost::shared_ptr<YieldTermStructure>& yieldCurve,
                                     double spread, Compounding compounding, Frequency frequency) {
            const auto curve = boost::make_shared<QuantLib::ZeroSpreadedTermStructure>(
                Handle<YieldTermStructure>(yieldCurve), QuantLib::quoteHandle(spread), compounding,
                frequency);
            return new ZeroSpreadedTermStructurePtr(nested(curve, {yieldCurve}));
        }
    }
};

%holder_subclass(core_ForwardSpreadedTermStructure, ForwardSpreadedTermStructurePtr,
                 boost::shared_ptr<YieldTermStructure>) {
  public:
    %extend {
        ForwardSpreadedTermStructurePtr(const boost::shared_ptr<YieldTermStructure>& yieldCurve,
                                        double spread) {
            const auto curve = boost::make_shared<QuantLib::ForwardSpreadedTermStructure>(
                Handle<YieldTermStructure>(yieldCurve), QuantLib::quoteHandle(spread));
            return new ForwardSpreadedTermStructurePtr(nested(curve, {yieldCurve}));
        }
    }
};

%holder_subclass(core_FlatForward, FlatForwardPtr, boost::shared_ptr<YieldTermStructure>) {
  public:
    %extend {
        FlatForwardPtr(const Date& ref_date, Rate forward, const Calendar& calendar,
                       const DayCounter& dayCounter, BusinessDayConvention bdc,
                       Compounding compounding) {
            return new FlatForwardPtr(new QuantLib::FlatYieldCurveExt(
                ref_date, forward, calendar, dayCounter, bdc, compounding));
        }
    }
};

// The generated setters test for a record themselves, and do nothing without one.
%typemap(check, noblock=1) MarketCurveRate* self {
    if (!$1 && !boost::ends_with("$symname", "_set") && refuseNullObject("$symname", "$1_type"))
        SWIG_fail;
}

struct MarketCurveRate {
    enum Type { Cash, Swap, Bond };

    MarketCurveRate(const std::string& tenor, Real rate, MarketCurveRate::Type rateType);

    std::string tenor;
    Real rate;
    MarketCurveRate::Type rateType;
};

%sequence_class(MarketCurveRateVector, MarketCurveRate)

%holder_subclass(YieldCurveExt, YieldCurveExtPtr, boost::shared_ptr<YieldTermStructure>) {
  public:
    %extend {
        void setSmithwilsonParameter(Real alpha, Real ufr) {
            held<YieldCurveExt>($self)->set_smithwilson_parameter(alpha, ufr);
        }
        Real smithwilsonAlpha() { return held<YieldCurveExt>($self)->smithwilson_alpha(); }
        Real smithwilsonUFR() { return held<YieldCurveExt>($self)->smithwilson_ufr(); }
    }
};

%holder_subclass(core_ZeroYieldCurveExt, ZeroYieldCurveExtPtr, YieldCurveExtPtr) {
  public:
    %extend {
        ZeroYieldCurveExtPtr(const Date& ref_date, std::vector<std::string> periods_str,
                             std::vector<Real> zero_rates, Interpolator1D::Type interpolator1DType,
                             Extrapolator1D::Type extrapolator1DType, Calendar calendar,
                             DayCounter dayCounter, BusinessDayConvention bdc,
                             Compounding compounding) {
            return new ZeroYieldCurveExtPtr(new QuantLib::ZeroYieldCurveExt(
                ref_date, periods_str, zero_rates, interpolator1DType, extrapolator1DType, calendar,
                dayCounter, bdc, compounding));
        }
    }
};

%holder_subclass(core_DiscountFactorCurveExt, DiscountFactorCurveExtPtr, YieldCurveExtPtr) {
  public:
    %extend {
        DiscountFactorCurveExtPtr(const Date& ref_date, std::vector<std::string> periods_str,
                                  std::vector<Real> discountFactors,
                                  Interpolator1D::Type interpolator1DType,
                                  Extrapolator1D::Type extrapolator1DType,
                                  const std::string& family_name) {
            return new DiscountFactorCurveExtPtr(new QuantLib::DiscountFactorCurveExt(
                ref_date, periods_str, discountFactors, interpolator1DType, extrapolator1DType,
                family_name));
        }
    }
};

%qualified_holder(Extrapolation)
%qualified_holder(MarketConvension)

%holder_subclass(core_BootstrapCurve, BootstrapCurvePtr, YieldCurveExtPtr) {
  public:
    %extend {
        BootstrapCurvePtr(const QuantLib::Date& refDate,
                          const std::vector<std::string>& tenors_str,
                          const std::vector<std::string>& rateTypes,
                          const std::vector<QuantLib::Real>& quotes,
                          Interpolator1D::Type interpolatorID,
                          const boost::shared_ptr<QuantLib::Extrapolation>& extrapolation,
                          const boost::shared_ptr<QuantLib::MarketConvension>& mc) {
            return new BootstrapCurvePtr(YieldCurveFactory::bootstrapping_generic(
                refDate, tenors_str, rateTypes, quotes, interpolatorID, extrapolation, mc));
        }
    }
};

%holder_subclass(core_BootstapSwapCurveCCP, BootstrapSwapCurveCCPPtr, YieldCurveExtPtr) {
  public:
    %extend {
        BootstrapSwapCurveCCPPtr(const QuantLib::Date& refDate,
                                 const std::vector<std::string>& tenors_str,
                                 const std::vector<std::string>& rateTypes,
                                 const std::vector<QuantLib::Real>& quotes,
                                 Interpolator1D::Type interpolatorID,
                                 const boost::shared_ptr<QuantLib::Extrapolation>& extrapolation,
                                 const std::string& familyname, bool forSettlement) {
            return new BootstrapSwapCurveCCPPtr(YieldCurveFactory::bootstrapping_ccp(
                refDate, tenors_str, rateTypes, quotes, interpolatorID, extrapolation, familyname,
                forSettlement));
        }
    }
};
