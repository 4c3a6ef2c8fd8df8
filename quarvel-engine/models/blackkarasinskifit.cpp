// The fit of the Black-Karasinski model to its curve, on a trinomial tree.
#include "math/exponentials.hpp"
#include "models/blackkarasinski.hpp"
#include "models/processes/ornsteinuhlenbeckprocess.hpp"
#include "termstructures/curvefunctions.hpp"

#include <ql/math/solvers1d/brent.hpp>

namespace scenariogenerator {
namespace {

using QuantLib::TermStructureFittingParameter;

struct Node {
    Real x, statePrice;
};
//! The nodes of one time, by ascending x.
using Nodes = std::vector<Node>;

void addTo(Nodes& nodes, Real x, Real statePrice) {
    auto place = nodes.end();
    while (place != nodes.begin() && place[-1].x >= x)
        --place;
    if (place == nodes.end() || place->x != x)
        place = nodes.insert(place, {x, 0.0});
    place->statePrice += statePrice;
}

//! The nodes one step on, by the branching of the library's TrinomialTree.
/*! That tree keeps all times, and every level between its outermost nodes: gigabytes for a daily
    grid, and no end of them where sigma falls sharply. Only the nodes that matter are kept here. */
Nodes branched(const Nodes& nodes, const QuantLib::OneFactorModel::ShortRateDynamics& dynamics,
               const QuantLib::StochasticProcess1D& process, Time t, Time dt, Real negligible) {
    const Real spacing = std::sqrt(3.0 * process.variance(t, 0.0, dt));
    Nodes next;
    for (const auto& [x, statePrice] : nodes) {
        const Real sixth = statePrice * std::exp(-dynamics.shortRate(t, x) * dt) / 6.0;
        if (!(sixth > negligible))
            continue;
        const Real mean = process.expectation(t, x, dt) / spacing, level = std::floor(mean + 0.5);
        const Real offset = mean - level;
        addTo(next, (level - 1.0) * spacing, sixth * (1.0 + 3.0 * offset * (offset - 1.0)));
        addTo(next, level * spacing, sixth * (4.0 - 6.0 * offset * offset));
        addTo(next, (level + 1.0) * spacing, sixth * (1.0 + 3.0 * offset * (offset + 1.0)));
    }
    return next;
}

} // namespace

//! r = exp(x + fitting(t)), with dx = -a(t) x dt + sigma(t) dW from 0.
class BK1F_Model::Dynamics : public ShortRateDynamics {
  public:
    Dynamics(Parameter fitting, const Parameter& a, const Parameter& sigma)
    : ShortRateDynamics(ext::make_shared<QuantLib::OrnsteinUhlenbeckProcess2>(a, sigma, 0, 0)),
      fitting_(std::move(fitting)) {}

    Real variable(Time t, Rate r) const override { return std::log(r) - fitting_(t); }
    Rate shortRate(Time t, Real x) const override { return std::exp(x + fitting_(t)); }

  private:
    Parameter fitting_;
};

//! By how much a trial shift over a step misprices the bond that matures at the step's end.
class BK1F_Model::Helper {
  public:
    Helper(const Nodes& nodes, Time dt, Real bondPrice)
    : bondPrice_(bondPrice), statePrices_(nodes.size()), interest_(nodes.size()) {
        for (Size j = 0; j < nodes.size(); ++j) {
            statePrices_[j] = nodes[j].statePrice;
            interest_[j] = std::exp(nodes[j].x) * dt;
        }
    }

    Real operator()(Real shift) const {
        Array discounts = interest_ * -std::exp(shift);
        exponentiate(discounts);
        return bondPrice_ - DotProduct(statePrices_, discounts);
    }

  private:
    Real bondPrice_;
    Array statePrices_, interest_;
};

std::vector<Real> BK1F_Model::fittedShifts(const TimeGridExt& grid) const {
    for (Size i = 0; i + 1 < grid.size(); ++i)
        QL_REQUIRE(sigma(grid[i]) > 0.0, "sigma must be positive for BK1F");
    const Rate r0 = instantaneousForward(curve(), 0.0, false);
    QL_REQUIRE(r0 > 0.0, "initial forward rate must be positive for BK1F");

    const TermStructureFittingParameter phi(termStructure());
    auto& fitted =
        static_cast<TermStructureFittingParameter::NumericalImpl&>(*phi.implementation());
    Dynamics dynamics(phi, alphaPara(), sigmaPara());
    QuantLib::Brent solver;
    solver.setMaxEvaluations(1000);

    std::vector<Real> shifts{std::log(r0)};
    Nodes nodes{{0.0, 1.0}};
    for (Size i = 0; i + 1 < grid.size(); ++i) {
        const Real bond = QuantLib::discount(curve(), grid[i + 1]);
        const Real guess = i == 0 ? 1.0 : shifts.back();
        shifts.push_back(solver.solve(Helper(nodes, grid.dt(i), bond), 1e-7, guess, -50.0, 50.0));

        fitted.reset(); // it searches all its times for each node, and the earlier ones are done
        fitted.set(grid[i], shifts.back());
        nodes = branched(nodes, dynamics, *dynamics.process(), grid[i], grid.dt(i), 1e-30 * bond);
    }
    return shifts;
}

const std::vector<Real>& BK1F_Model::fitting_alpha(const TimeGridExt& grid) const {
    std::vector<Real> inputs{instantaneousForward(curve(), 0.0, false)};
    for (const Time t : grid)
        inputs.insert(inputs.end(), {t, QuantLib::discount(curve(), t), alphaPara()(t), sigma(t)});

    if (inputs != fitInputs_) {
        shifts_ = fittedShifts(grid);
        fitInputs_ = std::move(inputs);
    }
    return shifts_;
}

} // namespace scenariogenerator
