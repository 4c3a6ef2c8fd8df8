// Root finders for a Python function of one variable.

%{
#include <ql/math/solvers1d/bisection.hpp>
#include <ql/math/solvers1d/brent.hpp>
#include <ql/math/solvers1d/falseposition.hpp>
#include <ql/math/solvers1d/newton.hpp>
#include <ql/math/solvers1d/newtonsafe.hpp>
#include <ql/math/solvers1d/ridder.hpp>
#include <ql/math/solvers1d/secant.hpp>
%}

// A solver keeps its bracket in itself. A copy does the work, so that the function may use the
// same solver.
%define %solver(NAME)
%{
using QuantLib::NAME;
%}
class NAME {
  public:
    void setMaxEvaluations(Size evaluations);
    void setLowerBound(Real lowerBound);
    void setUpperBound(Real upperBound);

    %extend {
        Real solve(PyObject* function, Real xAccuracy, Real guess, Real step) {
            return NAME(*$self).solve(UnaryFunction(function), xAccuracy, guess, step);
        }
        Real solve(PyObject* function, Real xAccuracy, Real guess, Real xMin, Real xMax) {
            return NAME(*$self).solve(UnaryFunction(function), xAccuracy, guess, xMin, xMax);
        }
    }
};
%enddef

%solver(Brent)
%solver(Bisection)
%solver(FalsePosition)
%solver(Ridder)
%solver(Secant)
%solver(Newton)
%solver(NewtonSafe)
