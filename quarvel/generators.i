// The scenario generators, which write result files.

%{
#include "evolver/evolverfactory.hpp"

using scenariogenerator::EvolverFactory;
using scenariogenerator::IEvolverBase;

using AdditionalCalcVector = scenariogenerator::ProcessValues;
using ProcessModelVector = scenariogenerator::ProcessValues;
%}

typedef std::vector<boost::shared_ptr<ProcessValue>> AdditionalCalcVector;
typedef std::vector<boost::shared_ptr<ProcessValue>> ProcessModelVector;

// Messages about the grid call it by the library's name, which in C++ is only its base class.
%define %grid_text "in method '$symname', argument $argnum of type 'QuantLib::TimeGrid const &'" %enddef
%typemap(in) const TimeGrid& timeGrid {
    if (!SWIG_IsOK(SWIG_ConvertPtr($input, (void**)&$1, $descriptor, 0)))
        SWIG_exception_fail(SWIG_TypeError, %grid_text);
    if (!$1)
        SWIG_exception_fail(SWIG_ValueError, "invalid null reference " %grid_text);
}
%apply const Matrix& EXPECTED { const Matrix& corr };

%holder(IEvolverBase)
%nodefaultctor IEvolverBase;
class IEvolverBase {};

%holder_subclass(core_ScenarioGenerator, ScenarioGeneratorPtr, boost::shared_ptr<IEvolverBase>) {
  public:
    %extend {
        ScenarioGeneratorPtr(const ProcessModelVector& models, const Matrix& corr,
                             const TimeGrid& timeGrid,
                             const boost::shared_ptr<QuantLib::IRsgWrapper>& rsg, bool autoGenerate,
                             const std::string& filename, bool processMomentMatch) {
            return new ScenarioGeneratorPtr(EvolverFactory::scenario_generator(
                models, corr, timeGrid, rsg, autoGenerate, filename, processMomentMatch));
        }
        void generate() const { (*$self)->generate(); }
    }
};

%holder_subclass(core_ScenarioGenerator2, ScenarioGenerator2Ptr, boost::shared_ptr<IEvolverBase>) {
  public:
    %extend {
        ScenarioGenerator2Ptr(const ProcessModelVector& models, const AdditionalCalcVector& calcs,
                              const Matrix& corr, const TimeGrid& timeGrid,
                              const boost::shared_ptr<QuantLib::IRsgWrapper>& rsg,
                              const std::string& filename, bool processMomentMatch,
                              const std::string& hashCode, const std::string& json_input) {
            const auto generator = EvolverFactory::scenario_generator2(
                models, calcs, corr, timeGrid, rsg, filename, processMomentMatch);
            generator->genInfo.hashCode = hashCode;
            generator->genInfo.inputJson = json_input;
            return new ScenarioGenerator2Ptr(generator);
        }
        void generate() const { (*$self)->generate(); }
    }
};

%clear const TimeGrid& timeGrid, const Matrix& corr;
