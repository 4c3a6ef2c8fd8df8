// Constraints, end criteria and optimisation methods, for Python cost functions and calibration.

%{
#include "calibration/annealing.hpp"
#include "calibration/optimization.hpp"

using QuantLib::BoundaryConstraint, QuantLib::CompositeConstraint, QuantLib::Constraint,
    QuantLib::NoConstraint, QuantLib::NonhomogeneousBoundaryConstraint,
    QuantLib::PositiveConstraint;

using QuantLib::EndCriteria, QuantLib::LevenbergMarquardt, QuantLib::OptimizationMethod;
using BFGS = QuantLib::BFGSExt;
using ConjugateGradient = QuantLib::ConjugateGradientExt;
using DifferentialEvolution = QuantLib::DifferentialEvolutionExt;
using Simplex = QuantLib::SimplexExt;
using SteepestDescent = QuantLib::SteepestDescentExt;

using QuantLib::ReannealingTrivial, QuantLib::TemperatureExponential;
using ProbabilityBoltzmannDownhill = QuantLib::ProbabilityBoltzmannDownhillExt;
using SamplerGaussian = QuantLib::SamplerGaussianExt;
using SamplerLogNormal = QuantLib::SamplerLogNormalExt;
using SamplerMirrorGaussian = QuantLib::SamplerMirrorGaussianExt;

struct Optimizer {};
%}

// Opens the class NAME, which Python holds through a shared pointer that converts to one to BASE.
%define %shared_subclass(NAME, BASE)
%shared_ptr(NAME)
class NAME : public BASE
%enddef

%shared_ptr(Constraint)
class Constraint {
  private:
    Constraint();
};

%shared_subclass(BoundaryConstraint, Constraint) {
  public:
    BoundaryConstraint(Real lower, Real upper);
};
%shared_subclass(NoConstraint, Constraint) {
  public:
    NoConstraint();
};
%shared_subclass(PositiveConstraint, Constraint) {
  public:
    PositiveConstraint();
};
%shared_subclass(CompositeConstraint, Constraint) {
  public:
    %extend {
        CompositeConstraint(const Constraint& c1, const Constraint& c2) {
            return new CompositeConstraint(nestedValue(CompositeConstraint(c1, c2), c1, c2));
        }
    }
};
%shared_subclass(NonhomogeneousBoundaryConstraint, Constraint) {
  public:
    NonhomogeneousBoundaryConstraint(const Array& l, const Array& u);
};

%shared_ptr(EndCriteria)
%rename(NoCriteria) EndCriteria::None;
class EndCriteria {
  public:
    enum Type {
        None, MaxIterations, StationaryPoint, StationaryFunctionValue, StationaryFunctionAccuracy,
        ZeroGradientNorm, Unknown
    };
    EndCriteria(Size maxIteration, Size maxStationaryStateIterations, Real rootEpsilon,
                Real functionEpsilon, Real gradientNormEpsilon);
    bool operator()(Size iteration, Size& statState, const bool positiveOptimization,
                    const Real fold, const Real normgold, const Real fnew, const Real normgnewx,
                    EndCriteria::Type& ecType) const;
};

%shared_ptr(OptimizationMethod)
class OptimizationMethod {
  private:
    OptimizationMethod();
};

%shared_subclass(ConjugateGradient, OptimizationMethod) {
  public:
    ConjugateGradient();
};
%rename(getLambda) Simplex::lambda;
%shared_subclass(Simplex, OptimizationMethod) {
  public:
    Simplex(Real _lambda);
    Real lambda();
};
%shared_subclass(SteepestDescent, OptimizationMethod) {
  public:
    SteepestDescent();
};
%shared_subclass(BFGS, OptimizationMethod) {
  public:
    BFGS();
};
%shared_subclass(LevenbergMarquardt, OptimizationMethod) {
  public:
    LevenbergMarquardt(Real epsfcn = 1.0e-8, Real xtol = 1.0e-8, Real gtol = 1.0e-8,
                       bool useCostFunctionsJacobian = false);
};
%shared_subclass(DifferentialEvolution, OptimizationMethod) {
  public:
    DifferentialEvolution();
};

class Optimizer {
  public:
    %extend {
        Array solve(PyObject* function, Constraint& c, OptimizationMethod& m, EndCriteria& e,
                    Array& iv) {
            PyCostFunction cost(function);
            const Array parameters = minimum(cost, c, m, e, iv);
            cost.requireNoFailure();
            return parameters;
        }
    }
};

// The defaults below only reach the docstrings: an argument that is left out is left out in C++
// too. There a seed comes from the seed generator, and every start temperature is 200.
%feature("python:cdefaultargs");

class SamplerGaussian {
  public:
    SamplerGaussian(unsigned long seed = 0);
};
class SamplerLogNormal {
  public:
    SamplerLogNormal(unsigned long seed = 0);
};
class SamplerMirrorGaussian {
  public:
    SamplerMirrorGaussian(const Array& lower, const Array& upper, unsigned long seed = 0);
};
class ProbabilityBoltzmannDownhill {
  public:
    ProbabilityBoltzmannDownhill(unsigned long seed = 0);
};
class TemperatureExponential {
  public:
    TemperatureExponential(Real initialTemp, Size dimension, Real power = 0.95);
};
class ReannealingTrivial {};

%define %annealing(NAME, SAMPLER, SHOWN_TEMPERATURE)
%{
using NAME = QuantLib::SimulatedAnnealingExt<SAMPLER>;
%}
%shared_subclass(NAME, OptimizationMethod) {
  public:
    enum ResetScheme { NoResetScheme, ResetToBestPoint, ResetToOrigin };
    NAME(const SAMPLER& sampler, const ProbabilityBoltzmannDownhill& probability,
         const TemperatureExponential& temperature,
         const ReannealingTrivial& reannealing = ReannealingTrivial(),
         Real startTemperature = SHOWN_TEMPERATURE, Real endTemperature = 0.01,
         Size reAnnealSteps = 50, ResetScheme resetScheme = ResetToBestPoint,
         Size resetSteps = 150);
};
%enddef

%annealing(GaussianSimulatedAnnealing, SamplerGaussian, 200.0)
%annealing(MirrorGaussianSimulatedAnnealing, SamplerMirrorGaussian, 200.0)
%annealing(LogNormalSimulatedAnnealing, SamplerLogNormal, 10.0)

%feature("python:cdefaultargs", "");
