#pragma once

#include "structured/descent.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace QuantLib {

//! One scenario of a result file.
struct ScenarioPath {
    const Real* values = nullptr; //!< the items' series, end to end
    Size number = 0;              //!< rises from each path to the next
};

class Term;
using Terms = std::vector<Term*>;

//! A number that a path determines: what is left of a node once its names and dates are resolved.
/*! A term is worked out when first asked for and then kept: for the rest of the path, or for good
    if it reads no path. A shared subtree and a long history therefore cost what one use does. */
class Term {
  public:
    //! A term shares its descent with its inputs, and reads the path if it or one of them does.
    Term(const Terms& inputs, bool readsPath, Descent<Term*>& descent)
    : descent_(descent), readsPath_(readsPath) {
        for (const Term* input : inputs) {
            height_ = std::max(height_, input->height_ + 1);
            readsPath_ |= input->readsPath_;
        }
    }
    virtual ~Term() = default;

    Real operator()(const ScenarioPath& path) {
        if (path.number >= staleFrom_ && !descent_.interrupted()) {
            // Most terms are low, and are worked out faster by plain recursion.
            if (height_ > Descent<Term*>::maxDepth)
                descend(path);
            else
                keep(compute(path), path);
        }
        return value_;
    }

  private:
    virtual Real compute(const ScenarioPath& path) = 0;
    void descend(const ScenarioPath& path);

    void keep(Real value, const ScenarioPath& path) {
        value_ = value;
        staleFrom_ = readsPath_ ? path.number + 1 : std::numeric_limits<Size>::max();
    }

    Descent<Term*>& descent_;
    Size staleFrom_ = 0, height_ = 1;
    Real value_ = 0.0;
    bool readsPath_;
};

//! A term given by a function of the path.
template <class Formula>
class FormulaTerm final : public Term {
  public:
    FormulaTerm(const Terms& inputs, bool readsPath, Descent<Term*>& descent, Formula formula)
    : Term(inputs, readsPath, descent), formula_(std::move(formula)) {}

  private:
    Real compute(const ScenarioPath& path) override { return formula_(path); }

    Formula formula_;
};

} // namespace QuantLib
