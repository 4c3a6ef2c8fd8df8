#include "math/parameters.hpp"

#include "math/constraints.hpp"
#include "time/dates.hpp"
#include "time/periodparser.hpp"
#include "utilities/pointers.hpp"

#include <algorithm>

namespace QuantLib {
namespace {

class ConstantImpl : public ParameterExt::Impl {
  public:
    ConstantImpl() { names = {"CONST"}; }

    Real value(const Array& params, Time) const override { return params[0]; }
    ext::shared_ptr<Impl> clone() const override { return ext::make_shared<ConstantImpl>(*this); }
};

class PiecewiseImpl : public ParameterExt::Impl {
  public:
    PiecewiseImpl(std::vector<Time> times, std::vector<std::string> labels)
    : times_(std::move(times)) {
        names = std::move(labels);
    }

    Real value(const Array& params, Time t) const override { return params[pieceAt(t)]; }

    Real avg(const Array& params, Time t) const override {
        if (times_.empty() || t <= times_.front())
            return value(params, t);
        Real integral = 0.0;
        Time start = 0.0;
        for (Size i = 0; i < times_.size() && times_[i] < t; ++i) {
            integral += params[i] * (times_[i] - start);
            start = times_[i];
        }
        return (integral + value(params, t) * (t - start)) / t;
    }

    std::vector<Time> times() const override { return times_; }
    void resetTimes(const std::vector<Time>& times) override { times_ = times; }
    ext::shared_ptr<Impl> clone() const override { return ext::make_shared<PiecewiseImpl>(*this); }

  private:
    //! No binary search: the times are as the caller gave them, and need not ascend.
    Size pieceAt(Time t) const {
        QL_REQUIRE(!times_.empty(), "times is empty");
        return std::find_if(times_.begin(), times_.end() - 1, [t](Time end) { return t <= end; }) -
               times_.begin();
    }

    std::vector<Time> times_;
};

//! Null for one of the library's own parameters.
const ParameterExt::Impl* extensionOf(const Parameter& parameter) {
    return dynamic_cast<const ParameterExt::Impl*>(parameter.implementation().get());
}

struct ParameterAccess : Parameter {
    //! Gives the parameter an implementation that it shares with no copy.
    static ParameterExt::Impl& detached(Parameter& parameter) {
        const auto own =
            ext::dynamic_pointer_cast<ParameterExt::Impl>(parameter.implementation())->clone();
        parameter.*& ParameterAccess::impl_ = own;
        return *own;
    }
};

Parameter filled(PiecewiseConstantParameter2 parameter, const std::vector<Real>& values,
                 const std::vector<bool>& fixed) {
    for (Size i = 0; i < values.size(); ++i)
        parameter.setParam(i, values[i]);
    setFixedFlags(parameter, fixed);
    return parameter;
}

} // namespace

ParameterExt::ParameterExt(Size size, ext::shared_ptr<Impl> impl, const Constraint& constraint)
: Parameter(size, std::move(impl), constraint) {
    std::fill(params_.begin(), params_.end(), 0.0);
}

ConstantParameterExt::ConstantParameterExt(Real value, const Constraint& constraint)
: ParameterExt(1, ext::make_shared<ConstantImpl>(), constraint) {
    setParam(0, value);
    QL_REQUIRE(testParams(params_), value << ": invalid value");
}

ConstantParameterExt::ConstantParameterExt(const std::string& name, Real value,
                                           const Constraint& constraint)
: ParameterExt(1, ext::make_shared<ConstantImpl>(), constraint) {
    setParam(0, value);
    QL_REQUIRE(testParams(params_),
               name << " - " << value << " : invalid value , " << description(constraint));
}

PiecewiseConstantParameter2::PiecewiseConstantParameter2(const std::vector<Time>& times,
                                                         const Constraint& constraint,
                                                         const std::vector<std::string>& names)
: ParameterExt(times.size(), ext::make_shared<PiecewiseImpl>(times, names), constraint) {}

Parameter deterministicParameter(const std::vector<Time>& times, const std::vector<Real>& values,
                                 const std::vector<bool>& fixed) {
    QL_REQUIRE(!times.empty(), "times is empty");
    QL_REQUIRE(!values.empty(), "values is empty");
    QL_REQUIRE(times.size() == values.size(), "times_size(" << times.size()
                                                            << ") is not equal to values_size("
                                                            << values.size() << ")");
    for (Time t : times)
        QL_REQUIRE(t >= 0.0, "time must be positive");
    return filled({times, NoConstraint()}, values, fixed);
}

Parameter deterministicParameter(const std::vector<std::string>& tenors,
                                 const std::vector<Real>& values, const std::vector<bool>& fixed) {
    QL_REQUIRE(!tenors.empty(), "tenors is empty");
    QL_REQUIRE(!values.empty(), "values is empty");
    QL_REQUIRE(tenors.size() == values.size(), "tenors_size is not equal to values_size");
    std::vector<Time> times;
    times.reserve(tenors.size());
    for (const std::string& tenor : tenors)
        times.push_back(PeriodParserExt::parse_yearfrac(tenor));
    return filled({times, NoConstraint(), tenors}, values, fixed);
}

Real average(const Parameter& parameter, Time t) {
    const auto* extension = extensionOf(parameter);
    return extension ? extension->avg(parameter.params(), t) : parameter(t);
}

std::vector<Time> timesOf(const Parameter& parameter) {
    const auto* extension = extensionOf(parameter);
    return extension ? extension->times() : std::vector<Time>();
}

std::vector<std::string> namesOf(const Parameter& parameter) {
    const auto* extension = extensionOf(parameter);
    return extension ? extension->names : std::vector<std::string>();
}

std::vector<bool> fixedFlagsOf(const Parameter& parameter) {
    const auto* extension = extensionOf(parameter);
    std::vector<bool> fixed = extension ? extension->fixed : std::vector<bool>();
    fixed.resize(parameter.size(), false);
    return fixed;
}

void setNames(Parameter& parameter, const std::vector<std::string>& names) {
    ParameterAccess::detached(parameter).names = names;
}

void setFixedFlags(Parameter& parameter, const std::vector<bool>& fixed) {
    ParameterAccess::detached(parameter).fixed = fixed;
}

void resetTimes(Parameter& parameter, const Date& referenceDate, const Calendar& calendar,
                const DayCounter& dayCounter) {
    notEmpty(parameter.implementation());
    const std::vector<std::string> tenors = namesOf(parameter);
    if (tenors.empty() || tenors.size() != timesOf(parameter).size())
        return;

    std::vector<Time> times;
    times.reserve(tenors.size());
    for (const std::string& tenor : tenors) {
        const Date date =
            advance(calendar, referenceDate, PeriodParserExt::parse(tenor), ModifiedFollowing);
        times.push_back(dayCounter.yearFraction(referenceDate, date));
    }
    ParameterAccess::detached(parameter).resetTimes(times);
}

} // namespace QuantLib
