// Model parameters with names, fixed flags and times. Models hold a Parameter by value, so all of
// this lives in the implementation, and free functions reach it. Copies share an implementation;
// a function that changes one gives its parameter a new one first.
#pragma once

#include <ql/models/parameter.hpp>
#include <ql/time/calendar.hpp>
#include <ql/time/daycounter.hpp>

#include <string>
#include <vector>

namespace QuantLib {

//! A parameter on an implementation of ours. It adds no data, and may be sliced.
class ParameterExt : public Parameter {
  public:
    class Impl : public Parameter::Impl {
      public:
        //! The average over [0, t].
        virtual Real avg(const Array& params, Time t) const { return value(params, t); }
        //! The times at which the value changes.
        virtual std::vector<Time> times() const { return {}; }
        virtual void resetTimes(const std::vector<Time>&) {}
        virtual ext::shared_ptr<Impl> clone() const = 0;

        std::vector<std::string> names;
        //! The values beyond its end are not fixed.
        std::vector<bool> fixed;
    };

    //! The values start at 0.
    ParameterExt(Size size, ext::shared_ptr<Impl> impl, const Constraint& constraint);
};

//! One value at all times, named "CONST". Fails for a value that the constraint refuses.
class ConstantParameterExt : public ParameterExt {
  public:
    ConstantParameterExt(Real value, const Constraint& constraint);
    //! The name serves only the failure's message.
    ConstantParameterExt(const std::string& name, Real value, const Constraint& constraint);
};

//! Value i holds up to and including time i, and the last value beyond it.
class PiecewiseConstantParameter2 : public ParameterExt {
  public:
    PiecewiseConstantParameter2(const std::vector<Time>& times, const Constraint& constraint,
                                const std::vector<std::string>& names = {});
};

//! A piecewise-constant parameter without constraint; missing flags are false.
Parameter deterministicParameter(const std::vector<Time>& times, const std::vector<Real>& values,
                                 const std::vector<bool>& fixed = {});
//! As above, on tenors such as "6M", which become its names.
Parameter deterministicParameter(const std::vector<std::string>& tenors,
                                 const std::vector<Real>& values,
                                 const std::vector<bool>& fixed = {});

//! The average over [0, t] of a piecewise-constant parameter; for any other, its value at t.
Real average(const Parameter& parameter, Time t);

//! The times at which the value changes; none for a constant.
std::vector<Time> timesOf(const Parameter& parameter);
std::vector<std::string> namesOf(const Parameter& parameter);
//! One flag a value.
std::vector<bool> fixedFlagsOf(const Parameter& parameter);

//! These two fail for one of the library's own parameters.
void setNames(Parameter& parameter, const std::vector<std::string>& names);
void setFixedFlags(Parameter& parameter, const std::vector<bool>& fixed);

//! If there is a name for each time, reads the names as tenors from the reference date and moves
//! the times there. Copies of the parameter keep their times.
void resetTimes(Parameter& parameter, const Date& referenceDate, const Calendar& calendar,
                const DayCounter& dayCounter);

} // namespace QuantLib
