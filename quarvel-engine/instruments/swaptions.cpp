#include "instruments/swaptions.hpp"

#include <ql/exercise.hpp>
#include <ql/pricingengines/swaption/blackswaptionengine.hpp>

namespace QuantLib {
namespace {

//! Runs a new Engine each time: the library's keep their first reference date until notified.
template <class Engine>
class RebuiltSwaptionEngine : public Swaption::engine {
  public:
    RebuiltSwaptionEngine(const ext::shared_ptr<YieldTermStructure>& curve, Volatility volatility)
    : curve_(curve), volatility_(volatility) {
        registerWith(curve_);
    }

    void calculate() const override {
        Engine engine(curve_, volatility_);
        engine.reset();
        dynamic_cast<Swaption::arguments&>(*engine.getArguments()) = arguments_;
        engine.calculate();
        results_ = dynamic_cast<const Swaption::results&>(*engine.getResults());
    }

  private:
    Handle<YieldTermStructure> curve_;
    Volatility volatility_;
};

} // namespace

void SwaptionExt::setupArguments(PricingEngine::arguments* args) const {
    QL_REQUIRE(underlyingSwap(), "vanilla swap not set");
    Swaption::setupArguments(args);
}

ext::shared_ptr<Swaption> europeanSwaption(const ext::shared_ptr<Instrument>& underlying,
                                           const Date& exerciseDate) {
    const auto swap = ext::dynamic_pointer_cast<VanillaSwap>(underlying);
    QL_REQUIRE(swap, "VanillaSwap is required");
    return ext::make_shared<Swaption>(swap, ext::make_shared<EuropeanExercise>(exerciseDate));
}

ext::shared_ptr<PricingEngine> blackSwaptionEngine(const ext::shared_ptr<YieldTermStructure>& curve,
                                                   Volatility volatility) {
    return ext::make_shared<RebuiltSwaptionEngine<BlackSwaptionEngine>>(curve, volatility);
}

ext::shared_ptr<PricingEngine>
bachelierSwaptionEngine(const ext::shared_ptr<YieldTermStructure>& curve, Volatility volatility) {
    return ext::make_shared<RebuiltSwaptionEngine<BachelierSwaptionEngine>>(curve, volatility);
}

} // namespace QuantLib
