// The scenario models.

%{
#include "models/processmodelfactory.hpp"
#include "termstructures/curvefunctions.hpp"

using scenariogenerator::BK1F_Model, scenariogenerator::CIR1F_Model, scenariogenerator::G2Ext_Model,
    scenariogenerator::GeneralizedBlackScholes_Model, scenariogenerator::Heston_Model,
    scenariogenerator::HullWhite1Factor_Model, scenariogenerator::Vasicek1F_Model;
using scenariogenerator::ProcessModelFactory;
%}

%qualified_holder(Parameter)

// The method NAME, which answers with EXPRESSION of the held MODEL.
%define %model_number(MODEL, NAME, EXPRESSION)
double NAME() const { return held<MODEL>($self)->EXPRESSION; }
%enddef

%define %fitted_model_parameters(MODEL)
std::vector<double> alphaPara() { return held<MODEL>($self)->para_alpha(); }
std::vector<double> sigmaPara() { return held<MODEL>($self)->para_sigma(); }
%enddef

%define %equilibrium_model_parameters(MODEL)
Handle<YieldTermStructure> fittingCurve() {
    return Handle<YieldTermStructure>(held<MODEL>($self)->model_yieldcurve());
}
%model_number(MODEL, r0, r0())
%model_number(MODEL, alpha, alpha())
%model_number(MODEL, longterm, longterm())
%model_number(MODEL, sigma, sigma(0.0))
%enddef

%holder_subclass(core_GBMConstModel, GBMConstModelPtr, ProcessModelPtr) {
  public:
    %extend {
        GBMConstModelPtr(const std::string& name, double x0, double rf, double div, double vol) {
            return new GBMConstModelPtr(ProcessModelFactory::gbm_const(name, x0, rf, div, vol));
        }
        %model_number(GeneralizedBlackScholes_Model, x0, inputs().x0())
        %model_number(GeneralizedBlackScholes_Model, rf,
                      inputs().riskFreeRate()->zeroRate(0.0, Compounded))
        %model_number(GeneralizedBlackScholes_Model, div,
                      inputs().dividendYield()->zeroRate(0.0, Compounded))
        %model_number(GeneralizedBlackScholes_Model, vol,
                      inputs().blackVolatility()->blackVol(0.0, 0.0))
    }
};

%holder_subclass(core_GBMModel, GBMModelPtr, ProcessModelPtr) {
  public:
    %extend {
        GBMModelPtr(const std::string& name, double x0,
                    const boost::shared_ptr<YieldTermStructure>& rfCurve,
                    const boost::shared_ptr<YieldTermStructure>& divCurve,
                    const boost::shared_ptr<BlackVolTermStructure>& volTs) {
            return new GBMModelPtr(ProcessModelFactory::gbm(name, x0, rfCurve, divCurve, volTs));
        }
        %model_number(GeneralizedBlackScholes_Model, x0, inputs().x0())
    }
};

%holder_subclass(core_HestonModel, HestonModelPtr, ProcessModelPtr) {
  public:
    %extend {
        HestonModelPtr(std::string name, double x0,
                       const boost::shared_ptr<YieldTermStructure>& rfCurve,
                       const boost::shared_ptr<YieldTermStructure>& divCurve, double v0,
                       double volRevertingSpeed, double longTermVol, double volOfVol, double rho) {
            return new HestonModelPtr(ProcessModelFactory::heston(
                name, x0, rfCurve, divCurve, v0, volRevertingSpeed, longTermVol, volOfVol, rho));
        }
        %model_number(Heston_Model, x0, x0())
        %model_number(Heston_Model, v0, v0())
        %model_number(Heston_Model, volRevertingSpeed, kappa())
        %model_number(Heston_Model, longTermVol, theta())
        %model_number(Heston_Model, volOfVol, sigma())
        %model_number(Heston_Model, rho, rho())
    }
};

%holder_subclass(core_HullWhite1FModel, HullWhite1FModelPtr, ProcessModelPtr) {
  public:
    %extend {
        HullWhite1FModelPtr(const std::string& name,
                            const boost::shared_ptr<YieldTermStructure>& fittingCurve,
                            const boost::shared_ptr<Parameter>& alphaPara,
                            const boost::shared_ptr<Parameter>& sigmaPara) {
            return new HullWhite1FModelPtr(
                ProcessModelFactory::hw1f(name, fittingCurve, alphaPara, sigmaPara));
        }
        %fitted_model_parameters(HullWhite1Factor_Model)
    }
};

%holder_subclass(core_BK1FModel, BK1FModelPtr, ProcessModelPtr) {
  public:
    %extend {
        BK1FModelPtr(const std::string& name,
                     const boost::shared_ptr<QuantLib::YieldTermStructure>& fittingCurve,
                     const boost::shared_ptr<QuantLib::Parameter>& alphaPara,
                     const boost::shared_ptr<QuantLib::Parameter>& sigmaPara) {
            return new BK1FModelPtr(
                ProcessModelFactory::bk1f(name, fittingCurve, alphaPara, sigmaPara));
        }
        %fitted_model_parameters(BK1F_Model)
    }
};

%holder_subclass(core_Vasicek1FModel, Vasicek1FModelPtr, ProcessModelPtr) {
  public:
    %extend {
        Vasicek1FModelPtr(const std::string& name, double r0, double alpha, double longterm,
                          double sigma) {
            return new Vasicek1FModelPtr(
                ProcessModelFactory::vasicek1f(name, r0, alpha, longterm, sigma));
        }
        %equilibrium_model_parameters(Vasicek1F_Model)
    }
};

%holder_subclass(core_GTwoExtModel, GTwoExtModelPtr, ProcessModelPtr) {
  public:
    %extend {
        GTwoExtModelPtr(const std::string& name,
                        const boost::shared_ptr<QuantLib::YieldTermStructure>& fittingCurve,
                        double alpha1, double sigma1, double alpha2, double sigma2,
                        double correlation) {
            return new GTwoExtModelPtr(ProcessModelFactory::g2ext(
                name, fittingCurve, alpha1, sigma1, alpha2, sigma2, correlation));
        }
        %model_number(G2Ext_Model, alpha1, a())
        %model_number(G2Ext_Model, sigma1, sigma())
        %model_number(G2Ext_Model, alpha2, b())
        %model_number(G2Ext_Model, sigma2, eta())
        %model_number(G2Ext_Model, corr, rho())
    }
};

%holder_subclass(core_CIR1FModel, CIR1FModelPtr, ProcessModelPtr) {
  public:
    %extend {
        CIR1FModelPtr(const std::string& name, double r0, double meanRevertingSpeed,
                      double longTermRate, double sigma) {
            return new CIR1FModelPtr(
                ProcessModelFactory::cir1f(name, r0, meanRevertingSpeed, longTermRate, sigma));
        }
        %equilibrium_model_parameters(CIR1F_Model)
    }
};
