// The library's optimisation methods, fit to serve one problem after another.
#pragma once

#include <ql/math/optimization/bfgs.hpp>
#include <ql/math/optimization/conjugategradient.hpp>
#include <ql/math/optimization/differentialevolution.hpp>
#include <ql/math/optimization/problem.hpp>
#include <ql/math/optimization/simplex.hpp>
#include <ql/math/optimization/steepestdescent.hpp>

namespace QuantLib {

//! A line-search method that starts every problem afresh.
/*! The library carries the last gradient, and BFGS its Hessian, into the next problem, which then
    fails if its size differs and ends on a wrong point if that gradient was no number. */
template <class Method>
class LineSearchMethodExt : public OptimizationMethod {
  public:
    EndCriteria::Type minimize(Problem& problem, const EndCriteria& criteria) override {
        return Method().minimize(problem, criteria);
    }
};

using BFGSExt = LineSearchMethodExt<BFGS>;
using ConjugateGradientExt = LineSearchMethodExt<ConjugateGradient>;
using SteepestDescentExt = LineSearchMethodExt<SteepestDescent>;

//! The simplex method; with no parameters it stays at its start.
class SimplexExt : public Simplex {
  public:
    using Simplex::Simplex;
    EndCriteria::Type minimize(Problem& problem, const EndCriteria& criteria) override;
};

//! Differential evolution in the library's default configuration, seeded by our seed generator.
class DifferentialEvolutionExt : public DifferentialEvolution {
  public:
    DifferentialEvolutionExt();
};

//! The parameters on which the method ends. The cost function may not use the same method.
Array minimum(CostFunction& cost, Constraint constraint, OptimizationMethod& method,
              EndCriteria criteria, const Array& start);

} // namespace QuantLib
