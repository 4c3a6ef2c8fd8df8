// Payoff and condition trees over the items of a scenario result file.

%{
#include "structured/conditions.hpp"
#include "structured/indexmc.hpp"
#include "structured/treefactory.hpp"

#include <ql/time/calendars/nullcalendar.hpp>

using QuantLib::BarrierDirection;
using QuantLib::ConditionMC;
using QuantLib::NullCalendar;
using QuantLib::PayoffMC;
%}

%holder(PayoffMC)
class PayoffMC {};
%sequence_class(PayoffMCVector, boost::shared_ptr<PayoffMC>)

%holder(ConditionMC)
class ConditionMC {};
%sequence_class(ConditionMCVector, boost::shared_ptr<ConditionMC>)

struct BarrierDirection {
    enum Type { Down, Up };
};

%define %calculate_path(KIND, WHEN)
Real calculate_path(Size scenCount, KIND WHEN, const ScenarioResultReader& scenRes,
                    Calendar calendar = NullCalendar()) const {
    return (*$self)->calculate_path(scenCount, WHEN, scenRes, calendar);
}
%enddef

%holder_subclass(core_PayoffMC, PayoffMCPtr, boost::shared_ptr<PayoffMC>) {
  public:
    %extend {
        %calculate_path(Date, date)
        %calculate_path(Size, t_pos)
        %calculate_path(Time, t)
    }
};

%holder_subclass(core_ConditionMC, ConditionMCPtr, boost::shared_ptr<ConditionMC>) {};

// The class core_NAME of the family BASE, with nothing but its constructors.
%define %tree_class(BASE, NAME, CONSTRUCTORS...)
%holder_subclass(core_##NAME, NAME##Ptr, BASE##Ptr) {
  public:
    %extend { CONSTRUCTORS }
};
%enddef

// A constructor of core_NAME, and the node that it holds.
%define %node(NAME, PARAMETERS, NODE...)
NAME##Ptr PARAMETERS { return new NAME##Ptr(NODE); }
%enddef

// A class whose one constructor holds that node.
%define %node_class(BASE, NAME, PARAMETERS, NODE...)
%tree_class(BASE, NAME, %node(NAME, PARAMETERS, NODE))
%enddef

%define %arithmetic_class(NAME, OP)
%tree_class(PayoffMC, NAME,
    %node(NAME, (const boost::shared_ptr<PayoffMC>& po1, const boost::shared_ptr<PayoffMC>& po2),
          po1 OP po2)
    %node(NAME, (double v, const boost::shared_ptr<PayoffMC>& po), v OP po)
    %node(NAME, (const boost::shared_ptr<PayoffMC>& po, double v), po OP v))
%enddef

%arithmetic_class(AdditionPayoffMC, +)
%arithmetic_class(SubtractionPayoffMC, -)
%arithmetic_class(MultiplicationPayoffMC, *)
%arithmetic_class(DivisionPayoffMC, /)

%node_class(PayoffMC, PlusPayoffMC, (const boost::shared_ptr<PayoffMC>& po), +po)
%node_class(PayoffMC, MinusPayoffMC, (const boost::shared_ptr<PayoffMC>& po), -po)
%node_class(PayoffMC, IdentityPayoffMC, (const boost::shared_ptr<PayoffMC>& po),
            new QuantLib::IdentityPayoffMC(po))
%node_class(PayoffMC, LinearPayoffMC,
            (const boost::shared_ptr<PayoffMC>& po, Real multiple, Real spread),
            new QuantLib::LinearPayoffMC(po, multiple, spread))
%node_class(PayoffMC, ConstantPayoffMC, (Real v), QuantLib::constantPayoff(v))
%node_class(PayoffMC, DatesFunctionPayoffMC,
            (const boost::shared_ptr<PayoffMC>& payoffMC, const std::vector<Date>& dates,
             const std::string& func_name),
            MakeDatesFunctionPayoffMC(payoffMC, dates, func_name))
%node_class(PayoffMC, BetweenDatesFunctionPayoffMC,
            (const boost::shared_ptr<PayoffMC>& payoffMC, const Date& startDate,
             const Date& endDate, const std::string& func_name),
            MakeBetweenDatesFunctionPayoffMC(payoffMC, startDate, endDate, func_name))
%node_class(PayoffMC, BinaryFunctionPayoffMC,
            (const boost::shared_ptr<PayoffMC>& po1, const boost::shared_ptr<PayoffMC>& po2,
             const std::string& func_name),
            MakeBinaryFunctionPayoffMC(po1, po2, func_name))
%node_class(PayoffMC, ConditionPayoffMC,
            (const boost::shared_ptr<ConditionMC>& conditionMC,
             const boost::shared_ptr<PayoffMC>& payoffMCTrue,
             const boost::shared_ptr<PayoffMC>& payoffMCFalse),
            new QuantLib::ConditionPayoffMC(conditionMC, payoffMCTrue, payoffMCFalse))

%tree_class(PayoffMC, IndexPayoffMC,
    %node(IndexPayoffMC, (std::string name), new QuantLib::IndexPayoffMC(name))
    IndexMCPtr _index() const { return held<QuantLib::IndexPayoffMC>($self)->index(); })

%define %junction_class(NAME)
%tree_class(ConditionMC, NAME,
    %node(NAME, (const std::vector<boost::shared_ptr<ConditionMC> >& conditions),
          new QuantLib::NAME(conditions))
    %node(NAME, (ConditionMCPtr condition1, ConditionMCPtr condition2),
          new QuantLib::NAME(condition1, condition2)))
%enddef

%junction_class(ANDConditionMC)
%junction_class(ORConditionMC)

%node_class(ConditionMC, XORConditionMC,
            (const boost::shared_ptr<ConditionMC> condition1,
             const boost::shared_ptr<ConditionMC> condition2),
            new QuantLib::XORConditionMC(condition1, condition2))
%node_class(ConditionMC, NOTConditionMC, (const boost::shared_ptr<ConditionMC> condition),
            new QuantLib::NOTConditionMC(condition))
%node_class(ConditionMC, RangeConditionMC,
            (const boost::shared_ptr<PayoffMC>& po, double a, double b),
            new QuantLib::RangeConditionMC(po, a, b))
%node_class(ConditionMC, DatesConditionMC,
            (const boost::shared_ptr<ConditionMC>& condition, const std::vector<Date>& dates,
             const std::string& operand),
            MakeDatesConditionMC(condition, dates, operand))

%tree_class(ConditionMC, RelationalConditionMC,
    %node(RelationalConditionMC,
          (const boost::shared_ptr<PayoffMC> po1, const std::string& operand, Real v),
          MakeRelationalConditionMC(po1, operand, QuantLib::constantPayoff(v)))
    %node(RelationalConditionMC,
          (Real v, const std::string& operand, const boost::shared_ptr<PayoffMC> po2),
          MakeRelationalConditionMC(QuantLib::constantPayoff(v), operand, po2))
    %node(RelationalConditionMC,
          (const boost::shared_ptr<PayoffMC> po1, const std::string& operand,
           const boost::shared_ptr<PayoffMC> po2),
          MakeRelationalConditionMC(po1, operand, po2)))
