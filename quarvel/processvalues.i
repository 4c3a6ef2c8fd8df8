// What all models and calcs have in common.

%{
#include "calibration/modelswaption.hpp"
#include "models/onefactorratemodel.hpp"

using scenariogenerator::ProcessValue;
using scenariogenerator::asOneFactorModel;
%}

%holder(ProcessValue)
%nodefaultctor ProcessValue;
class ProcessValue {};

%sequence_class(ProcessValueVector, boost::shared_ptr<ProcessValue>)

// SWIG takes the two forms for alike; the items of their lists tell them apart.
%warnfilter(509) ProcessValuePtr::calculatePath;
%holder_subclass(core_ProcessValue, ProcessValuePtr, boost::shared_ptr<ProcessValue>) {
  public:
    %extend {
        std::string getName() { return (*$self)->name(); }
        void setName(std::string name) { (*$self)->setName(name); }
        std::string modelType() { return (*$self)->model_type(); }
        std::string outputType() { return (*$self)->type(); }
        std::string sourceName() { return (*$self)->source_name(); }
        int sourceNum() { return (*$self)->source_num(); }

        Array calculatePath(std::vector<double> arr, const TimeGrid& timeGrid) {
            return calculatePath(**$self, {arr}, timeGrid);
        }
        Array calculatePath(std::vector<std::vector<double>> arr2d, const TimeGrid& timeGrid) {
            return calculatePath(**$self, arr2d, timeGrid);
        }
        Array analyticPath(const TimeGrid& timeGrid) { return analyticPath(**$self, timeGrid); }
    }
};

%holder_subclass(core_ProcessModel, ProcessModelPtr, ProcessValuePtr) {
  public:
    %extend {
        Size factors() { return asProcessModel(*$self).factors(); }

        double model_discountBond(Time now, Time maturity, Real rate) {
            return asOneFactorModel(*$self).onefactor_discountBond(now, maturity, rate);
        }
        double model_discount(Time t) { return asOneFactorModel(*$self).discount(t); }
        double model_spot(Time now, Time spot_maturity_t, Real rate) {
            return asOneFactorModel(*$self).onefactor_spot(now, spot_maturity_t, rate);
        }
        double model_forward(Time now, Time start_t, Time forward_period_t, Real rate) {
            return asOneFactorModel(*$self).onefactor_forward(now, start_t, forward_period_t, rate);
        }

        // The family name does not enter the price.
        double model_swaptionATM(Period expiry, Period tenor, std::string familyname) {
            return model_swaption(*$self, expiry, tenor, Null<Real>());
        }
        double model_swaption(Period expiry, Period tenor, double strike, std::string familyname) {
            return model_swaption(*$self, expiry, tenor, strike);
        }
    }
};
