// Model parameters that vary with time.

%{
#include "math/parameters.hpp"

using QuantLib::Parameter;

using BoolVector = std::vector<bool>;
using DoubleVector = std::vector<double>;
using StrVector = std::vector<std::string>;
%}

typedef std::vector<bool> BoolVector;
typedef std::vector<double> DoubleVector;
typedef std::vector<std::string> StrVector;

%holder(Parameter)
class Parameter {};

// SWIG takes the two forms for alike; their lists tell them apart unless they are empty.
%warnfilter(509) DeterministicParameterPtr::DeterministicParameterPtr;
%holder_subclass(core_DeterministicParameter, DeterministicParameterPtr,
                 boost::shared_ptr<Parameter>) {
  public:
    %extend {
        DeterministicParameterPtr(DoubleVector times, DoubleVector values,
                                  BoolVector fixParameters = std::vector<bool>()) {
            return new DeterministicParameterPtr(
                new Parameter(QuantLib::deterministicParameter(times, values, fixParameters)));
        }
        DeterministicParameterPtr(StrVector tenors_str, DoubleVector values,
                                  BoolVector fixParameters = std::vector<bool>()) {
            return new DeterministicParameterPtr(
                new Parameter(QuantLib::deterministicParameter(tenors_str, values, fixParameters)));
        }
    }
};
