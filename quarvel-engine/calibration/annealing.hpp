// The library's simulated annealing, seeded from our seed generator and safe on any input.
#pragma once

#include "randomnumbers/seedgenerator.hpp"

#include <ql/experimental/math/hybridsimulatedannealing.hpp>

#include <type_traits>

namespace QuantLib {

//! A random policy that takes the seed generator's next seed if it is given none; 0 is a seed.
template <class Policy>
class Seeded : public Policy {
  public:
    explicit Seeded(unsigned long seed = SeedGeneratorExt::instance().get()) : Policy(seed) {}
};

using SamplerGaussianExt = Seeded<SamplerGaussian>;
using SamplerLogNormalExt = Seeded<SamplerLogNormal>;
using ProbabilityBoltzmannDownhillExt = Seeded<ProbabilityBoltzmannDownhill>;

//! A Gaussian step, reflected at the bounds until it lies between them.
/*! It gives the library's points, but does not stall on a step that is huge beside the bounds. */
class SamplerMirrorGaussianExt {
  public:
    SamplerMirrorGaussianExt(Array lower, Array upper,
                             unsigned long seed = SeedGeneratorExt::instance().get());

    //! Fails unless the bounds leave room for each of so many parameters.
    void checkBounds(Size parameters) const;
    void operator()(Array& newPoint, const Array& currentPoint, const Array& temperature);

  private:
    SamplerGaussian step_;
    Array lower_, upper_;
};

template <class Sampler>
using AnnealingWith =
    HybridSimulatedAnnealing<Sampler, ProbabilityBoltzmannDownhill, TemperatureExponential>;

//! Simulated annealing that checks its problem first.
template <class Sampler>
class SimulatedAnnealingExt : public AnnealingWith<Sampler> {
  public:
    //! The further arguments, and their defaults, are the library's.
    template <class... Arguments>
    explicit SimulatedAnnealingExt(const Sampler& sampler, const Arguments&... arguments)
    : AnnealingWith<Sampler>(sampler, arguments...), sampler_(sampler) {}

    EndCriteria::Type minimize(Problem& problem, const EndCriteria& criteria) override {
        if constexpr (std::is_same_v<Sampler, SamplerMirrorGaussianExt>)
            sampler_.checkBounds(problem.currentValue().size());
        QL_REQUIRE(!problem.currentValue().empty(), "initial values are empty");
        return AnnealingWith<Sampler>::minimize(problem, criteria);
    }

  private:
    Sampler sampler_; // the library's copy is private
};

} // namespace QuantLib
