#include "calibration/optimization.hpp"

#include "randomnumbers/seedgenerator.hpp"

#include <set>

namespace QuantLib {
namespace {

//! Marks a method as at work. Its working state is in the object, so runs cannot nest.
class Running {
  public:
    explicit Running(const OptimizationMethod& method) : method_(&method) {
        QL_REQUIRE(methods_.insert(method_).second, "optimization method is already running");
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() { methods_.erase(method_); }

  private:
    static inline std::set<const OptimizationMethod*> methods_;
    const OptimizationMethod* method_;
};

} // namespace

EndCriteria::Type SimplexExt::minimize(Problem& problem, const EndCriteria& criteria) {
    if (!problem.currentValue().empty())
        return Simplex::minimize(problem, criteria);
    // The library would read a second vertex.
    problem.setFunctionValue(problem.value(Array()));
    return EndCriteria::StationaryPoint;
}

DifferentialEvolutionExt::DifferentialEvolutionExt()
: DifferentialEvolution(Configuration().withSeed(SeedGeneratorExt::instance().get())) {}

Array minimum(CostFunction& cost, Constraint constraint, OptimizationMethod& method,
              EndCriteria criteria, const Array& start) {
    const Running running(method);
    Problem problem(cost, constraint, start);
    method.minimize(problem, criteria);
    return problem.currentValue();
}

} // namespace QuantLib
