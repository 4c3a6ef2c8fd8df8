#pragma once

#include "models/blackkarasinski.hpp"
#include "models/blackscholes.hpp"
#include "models/coxingersollross.hpp"
#include "models/g2.hpp"
#include "models/heston.hpp"
#include "models/hullwhite.hpp"
#include "models/vasicek.hpp"

namespace scenariogenerator {

//! Builds each model from plain arguments. Curves are shared with the caller, parameters copied.
class ProcessModelFactory {
  public:
    using Curve = ext::shared_ptr<YieldTermStructure>;
    using BlackVolatility = ext::shared_ptr<QuantLib::BlackVolTermStructure>;

    //! On flat curves from the evaluation date, with annually compounded rates.
    static ext::shared_ptr<GeneralizedBlackScholes_Model>
    gbm_const(const std::string& name, Real x0, Rate rf, Rate div, Volatility vol);

    static ext::shared_ptr<GeneralizedBlackScholes_Model> gbm(const std::string& name, Real x0,
                                                              const Curve& rfCurve,
                                                              const Curve& divCurve,
                                                              const BlackVolatility& volTs);

    static ext::shared_ptr<GarmanKohlagen_Model> garmanKohlagen(const std::string& name, Real x0,
                                                                const Curve& foreignCurve,
                                                                const Curve& domesticCurve,
                                                                const BlackVolatility& volTs);

    static ext::shared_ptr<Heston_Model> heston(const std::string& name, Real x0,
                                                const Curve& rfCurve, const Curve& divCurve,
                                                Real v0, Real volRevertingSpeed, Real longTermVol,
                                                Real volOfVol, Real rho);

    static ext::shared_ptr<HullWhite1Factor_Model> hw1f(const std::string& name,
                                                        const Curve& fittingCurve,
                                                        const ext::shared_ptr<Parameter>& alpha,
                                                        const ext::shared_ptr<Parameter>& sigma);

    static ext::shared_ptr<BK1F_Model> bk1f(const std::string& name, const Curve& fittingCurve,
                                            const ext::shared_ptr<Parameter>& alpha,
                                            const ext::shared_ptr<Parameter>& sigma);

    static ext::shared_ptr<G2Ext_Model> g2ext(const std::string& name, const Curve& fittingCurve,
                                              Real alpha1, Volatility sigma1, Real alpha2,
                                              Volatility sigma2, Real correlation);

    static ext::shared_ptr<Vasicek1F_Model> vasicek1f(const std::string& name, Rate r0, Real alpha,
                                                      Rate longterm, Volatility sigma);

    static ext::shared_ptr<CIR1F_Model> cir1f(const std::string& name, Rate r0,
                                              Real meanRevertingSpeed, Rate longTermRate,
                                              Volatility sigma);
};

//! As gbm_const, but timed by Actual/Actual ISDA and of the type "GBM".
ext::shared_ptr<ProcessModel> MakeGBMConstModel(const std::string& name, Real x0, Rate rf, Rate div,
                                                Volatility vol);

} // namespace scenariogenerator
