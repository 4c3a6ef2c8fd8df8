#pragma once

#include <ql/types.hpp>

#include <limits>
#include <utility>
#include <vector>

namespace QuantLib {

//! One scenario of a result file.
struct ScenarioPath {
    const Real* values = nullptr; //!< the items' series, end to end
    Size number = 0;              //!< rises from each path to the next
};

//! A number that a path determines: what is left of a node once its names and dates are resolved.
/*! A term is worked out when first asked for and then kept: for the rest of the path, or for good
    if it reads no path. A shared subtree and a long history therefore cost what one use does. */
class Term {
  public:
    explicit Term(bool readsPath) : readsPath_(readsPath) {}
    virtual ~Term() = default;

    bool readsPath() const { return readsPath_; }

    Real operator()(const ScenarioPath& path) {
        if (path.number >= staleFrom_) {
            value_ = compute(path);
            staleFrom_ = readsPath_ ? path.number + 1 : std::numeric_limits<Size>::max();
        }
        return value_;
    }

  private:
    virtual Real compute(const ScenarioPath& path) = 0;

    Size staleFrom_ = 0;
    Real value_ = 0.0;
    bool readsPath_;
};

using Terms = std::vector<Term*>;

//! A term given by a function of the path.
template <class Formula>
class FormulaTerm final : public Term {
  public:
    FormulaTerm(bool readsPath, Formula formula) : Term(readsPath), formula_(std::move(formula)) {}

  private:
    Real compute(const ScenarioPath& path) override { return formula_(path); }

    Formula formula_;
};

} // namespace QuantLib
