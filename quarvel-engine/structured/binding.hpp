#pragma once

#include "structured/nodemc.hpp"

#include <ql/time/calendar.hpp>

#include <map>
#include <memory>
#include <string>

namespace QuantLib {

class ScenarioResultReader;

//! Turns trees into terms for one result file, evaluation date and calendar, and owns the terms.
/*! All work on names, dates and calendars is done here, so that none is left for the paths. The
    nodes and the reader must outlive the binding, and it is of no further use after a failure. */
class Binding {
  public:
    Binding(const ScenarioResultReader& scenarios, const Date& evaluationDate, Calendar calendar);
    //! Without a file, every date is looked up in the history.
    Binding(const Date& evaluationDate, Calendar calendar);

    const Date& evaluationDate() const { return evaluationDate_; }
    //! For the nodes that step through business days.
    const Calendar& calendar() const { return calendar_; }

    //! \name Names
    //@{
    //! Names are compared in lower case.
    bool hasItem(const std::string& name) const;
    void requireItem(const std::string& name) const;
    //! Fails unless the file has every item that the tree names.
    void requireItems(const NodeMC& tree) { term(tree, GridPlace()); }
    //@}

    //! \name Dates
    //@{
    //! The history before the evaluation date, and the path from it on.
    Moment moment(const Date& date) const;
    //! The business days of a range before the evaluation date; its ends, if it is over and had
    //! none.
    Moments pastOf(const Date& start, const Date& end, const Calendar& calendar) const;
    //! The ends of the rest of the range, and the grid points between them.
    Moments futureOf(const Date& start, const Date& end) const;
    //@}

    //! \name Terms
    //@{
    //! A node is bound once for each moment, however many trees share it.
    Term* term(const NodeMC& node, const Moment& moment);
    Terms terms(const NodeMC& node, const Moments& moments);

    Term* constant(Real value);
    Term* item(const std::string& name, const GridPlace& place);
    //! Of one term or more.
    Term* mean(const Terms& terms);

    //! A function of the path, which it reads only through the given terms.
    template <class Formula>
    Term* formula(const Terms& inputs, Formula function) {
        return keep(inputs, false, std::move(function));
    }

    //! A function of the terms' values.
    template <class Function, class... Input>
    Term* apply(Function function, Input*... inputs) {
        return formula({inputs...},
                       [=](const ScenarioPath& path) { return function((*inputs)(path)...); });
    }

    //! A binary operation carried through one term or more, from the left.
    template <class Operation>
    Term* fold(Operation operation, const Terms& inputs) {
        return formula(inputs, [=](const ScenarioPath& path) {
            Real result = (*inputs.front())(path);
            for (Size i = 1; i < inputs.size(); ++i)
                result = operation(result, (*inputs[i])(path));
            return result;
        });
    }
    //@}

  private:
    using NodeAt = std::pair<const NodeMC*, Moment>;

    template <class Formula>
    Term* keep(const Terms& inputs, bool readsPath, Formula function) {
        terms_.push_back(std::make_unique<FormulaTerm<Formula>>(inputs, readsPath, termDescent_,
                                                                std::move(function)));
        return terms_.back().get();
    }

    const TimeGridExt* grid_ = nullptr;
    std::map<std::string, Size> columns_;
    Date evaluationDate_;
    Calendar calendar_;
    std::vector<std::unique_ptr<Term>> terms_;
    std::map<NodeAt, Term*> bound_;
    Descent<NodeAt> nodeDescent_;
    Descent<Term*> termDescent_;
};

} // namespace QuantLib
