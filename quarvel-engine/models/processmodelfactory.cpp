#include "models/processmodelfactory.hpp"

#include "termstructures/flatforward.hpp"
#include "termstructures/quotehandle.hpp"
#include "time/evaluationdate.hpp"

#include <ql/termstructures/volatility/equityfx/blackconstantvol.hpp>
#include <ql/time/calendars/nullcalendar.hpp>
#include <ql/time/daycounters/actual365fixed.hpp>
#include <ql/time/daycounters/actualactual.hpp>

namespace scenariogenerator {
namespace {

using QuantLib::quoteHandle;
using CurveHandle = Handle<YieldTermStructure>;

ext::shared_ptr<GeneralizedBlackScholes_Model> constantModel(const std::string& name,
                                                             const std::string& modelType,
                                                             const DayCounter& dayCounter, Real x0,
                                                             Rate rf, Rate div, Volatility vol) {
    const Date today = QuantLib::evaluationDate();
    const QuantLib::NullCalendar calendar;
    const auto flat = [&](Rate rate) {
        return ext::make_shared<QuantLib::FlatForwardExt>(today, calendar, rate, dayCounter,
                                                          QuantLib::Compounded, QuantLib::Annual);
    };
    return ext::make_shared<GeneralizedBlackScholes_Model>(
        name, modelType, x0, flat(div), flat(rf),
        ext::make_shared<QuantLib::BlackConstantVol>(today, calendar, vol, dayCounter));
}

} // namespace

ext::shared_ptr<GeneralizedBlackScholes_Model>
ProcessModelFactory::gbm_const(const std::string& name, Real x0, Rate rf, Rate div,
                               Volatility vol) {
    return constantModel(name, "GBMCONST", QuantLib::Actual365Fixed(), x0, rf, div, vol);
}

ext::shared_ptr<GeneralizedBlackScholes_Model>
ProcessModelFactory::gbm(const std::string& name, Real x0, const Curve& rfCurve,
                         const Curve& divCurve, const BlackVolatility& volTs) {
    return ext::make_shared<GeneralizedBlackScholes_Model>(name, "GBM", x0, divCurve, rfCurve,
                                                           volTs);
}

ext::shared_ptr<GarmanKohlagen_Model>
ProcessModelFactory::garmanKohlagen(const std::string& name, Real x0, const Curve& foreignCurve,
                                    const Curve& domesticCurve, const BlackVolatility& volTs) {
    return ext::make_shared<GarmanKohlagen_Model>(
        name, "GK", quoteHandle(x0), CurveHandle(foreignCurve), CurveHandle(domesticCurve),
        Handle<QuantLib::BlackVolTermStructure>(volTs));
}

ext::shared_ptr<Heston_Model> ProcessModelFactory::heston(const std::string& name, Real x0,
                                                          const Curve& rfCurve,
                                                          const Curve& divCurve, Real v0,
                                                          Real volRevertingSpeed, Real longTermVol,
                                                          Real volOfVol, Real rho) {
    return ext::make_shared<Heston_Model>(name, "Heston", quoteHandle(x0), CurveHandle(rfCurve),
                                          CurveHandle(divCurve), v0, volRevertingSpeed, longTermVol,
                                          volOfVol, rho);
}

ext::shared_ptr<HullWhite1Factor_Model>
ProcessModelFactory::hw1f(const std::string& name, const Curve& fittingCurve,
                          const ext::shared_ptr<Parameter>& alpha,
                          const ext::shared_ptr<Parameter>& sigma) {
    return ext::make_shared<HullWhite1Factor_Model>(name, "HullWhite1F", CurveHandle(fittingCurve),
                                                    *alpha, *sigma);
}

ext::shared_ptr<BK1F_Model> ProcessModelFactory::bk1f(const std::string& name,
                                                      const Curve& fittingCurve,
                                                      const ext::shared_ptr<Parameter>& alpha,
                                                      const ext::shared_ptr<Parameter>& sigma) {
    return ext::make_shared<BK1F_Model>(name, "BK1F", CurveHandle(fittingCurve), *alpha, *sigma);
}

ext::shared_ptr<G2Ext_Model> ProcessModelFactory::g2ext(const std::string& name,
                                                        const Curve& fittingCurve, Real alpha1,
                                                        Volatility sigma1, Real alpha2,
                                                        Volatility sigma2, Real correlation) {
    return ext::make_shared<G2Ext_Model>(name, "G2EXT", CurveHandle(fittingCurve), alpha1, sigma1,
                                         alpha2, sigma2, correlation);
}

ext::shared_ptr<Vasicek1F_Model> ProcessModelFactory::vasicek1f(const std::string& name, Rate r0,
                                                                Real alpha, Rate longterm,
                                                                Volatility sigma) {
    return ext::make_shared<Vasicek1F_Model>(name, "Vasicek1F", r0, alpha, longterm, sigma);
}

ext::shared_ptr<CIR1F_Model> ProcessModelFactory::cir1f(const std::string& name, Rate r0,
                                                        Real meanRevertingSpeed, Rate longTermRate,
                                                        Volatility sigma) {
    return ext::make_shared<CIR1F_Model>(name, "CIR1F", r0, meanRevertingSpeed, longTermRate,
                                         sigma);
}

ext::shared_ptr<ProcessModel> MakeGBMConstModel(const std::string& name, Real x0, Rate rf, Rate div,
                                                Volatility vol) {
    return constantModel(name, "GBM", QuantLib::ActualActual(QuantLib::ActualActual::ISDA), x0, rf,
                         div, vol);
}

} // namespace scenariogenerator
