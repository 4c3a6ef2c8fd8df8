#include "models/blackkarasinskifit.hpp"

#include "math/exponentials.hpp"
#include "models/processes/ornsteinuhlenbeckprocess.hpp"
#include "termstructures/curvefunctions.hpp"

#include <ql/math/solvers1d/brent.hpp>
#include <ql/methods/lattices/trinomialtree.hpp>
#include <ql/models/shortrate/onefactormodel.hpp>

namespace scenariogenerator {
namespace {

using QuantLib::OneFactorModel, QuantLib::OrnsteinUhlenbeckProcess2, QuantLib::TrinomialTree;

//! r = exp(x + shift), with the shift of the step that was fitted last.
class Dynamics : public OneFactorModel::ShortRateDynamics {
  public:
    using ShortRateDynamics::ShortRateDynamics;
    Real variable(Time, Rate r) const override { return std::log(r) - shift; }
    Rate shortRate(Time, Real x) const override { return std::exp(x + shift); }

    Real shift = 1.0;
};

//! By how much a trial shift over step i misprices the bond that matures at the step's end.
class Helper {
  public:
    Helper(Size i, Real bondPrice, OneFactorModel::ShortRateTree& tree)
    : bondPrice_(bondPrice), statePrices_(tree.statePrices(i)), interest_(tree.size(i)) {
        for (Size j = 0; j < interest_.size(); ++j)
            interest_[j] = std::exp(tree.underlying(i, j)) * tree.timeGrid().dt(i);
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

//! The tree widens by the ratio of one step's deviation to the next, without any bound of its own.
void requireTreeFits(const OrnsteinUhlenbeckProcess2& process, const TimeGridExt& grid) {
    constexpr Real mostNodes = 2e8;
    Real edge = 0.0, nodes = 0.0;
    for (Size i = 0; i + 1 < grid.size(); ++i) {
        QL_REQUIRE(process.volatility(grid[i]) > 0.0, "sigma must be positive for BK1F");
        const Real spacing = std::sqrt(3.0 * process.variance(grid[i], 0.0, grid.dt(i)));
        const Real level = std::round(process.expectation(grid[i], edge, grid.dt(i)) / spacing) + 1;
        edge = level * spacing;
        nodes += 2.0 * level + 1.0;
        QL_REQUIRE(nodes <= mostNodes, "the fitting tree of BK1F is too large for this time grid");
    }
}

std::vector<Real> fit(const YieldTermStructure& curve, const Parameter& a, const Parameter& sigma,
                      const TimeGridExt& grid) {
    const auto process = boost::make_shared<OrnsteinUhlenbeckProcess2>(a, sigma, 0.0, 0.0);
    requireTreeFits(*process, grid);
    const Rate r0 = instantaneousForward(curve, 0.0, false);
    QL_REQUIRE(r0 > 0.0, "initial forward rate must be positive for BK1F");

    std::vector<Real> shifts{std::log(r0)};
    if (grid.size() < 2)
        return shifts;

    const auto dynamics = boost::make_shared<Dynamics>(process);
    OneFactorModel::ShortRateTree tree(boost::make_shared<TrinomialTree>(process, grid), dynamics,
                                       grid);
    QuantLib::Brent solver;
    solver.setMaxEvaluations(1000);
    for (Size i = 0; i + 1 < grid.size(); ++i) {
        const Helper mispricing(i, discount(curve, grid[i + 1]), tree);
        dynamics->shift = solver.solve(mispricing, 1e-7, dynamics->shift, -50.0, 50.0);
        shifts.push_back(dynamics->shift);
    }
    return shifts;
}

} // namespace

const std::vector<Real>& BlackKarasinskiFit::shifts(const Handle<YieldTermStructure>& curve,
                                                    const Parameter& a, const Parameter& sigma,
                                                    const TimeGridExt& grid) {
    std::vector<Real> inputs{instantaneousForward(**curve, 0.0, false)};
    for (const Time t : grid)
        inputs.insert(inputs.end(), {t, discount(**curve, t), a(t), sigma(t)});

    if (inputs != inputs_) {
        shifts_ = fit(**curve, a, sigma, grid);
        inputs_ = std::move(inputs);
    }
    return shifts_;
}

} // namespace scenariogenerator
