// The random sequence generators that drive a generation.

%{
#include "randomnumbers/rsgfactory.hpp"

using QuantLib::IRsgWrapper;
using scenariogenerator::RsgFactory;
%}

%holder(IRsgWrapper)
class IRsgWrapper {
  public:
    std::string type() const;
    std::vector<double> nextSequence() const;
    long dimension();
    long sampleNum();
    long skip();
    void reset();
};

%qualified_holder(IRsgWrapper)

%feature("docstring") RsgPtr::RsgPtr "
Parameters
----------
randomType : string ( pseudo, sobol, halton, faure )
subType : string
    ( pseudo - mersenneTwister, knuth, ranlux3, ranlux4, lecuyer )
    ( sobol - unit, jaeckel, sobollevitan, sobollevitanlemieux, joekuod5, joekuod6, joekuod7, kuo, kuo2, kuo3 )
    ( halton - not support )
    ( faure - not support )
randomTransformType : string ( uniform, boxMullerNormal, centralLimitNormal, InvNormal, Possion, StudentT )
"

%holder_subclass(core_Rsg, RsgPtr, boost::shared_ptr<IRsgWrapper>) {
  public:
    %extend {
        RsgPtr(long sampleNum, long dimension, long seed, long skip, bool isMomentMatching,
               const std::string& randomType, const std::string& subType,
               const std::string& randomTransformType) {
            return new RsgPtr(RsgFactory::rsg(sampleNum, dimension, seed, skip, isMomentMatching,
                                              randomType, subType, randomTransformType));
        }
        long seed() { return (*$self)->seed(); }
        bool isMomentMatching() { return (*$self)->isMomentMatching(); }
    }
};

%feature("docstring") RsgExternalPtr::RsgExternalPtr "
Parameters
----------
arr : 2d array
"

%holder_subclass(core_RsgExternal, RsgExternalPtr, boost::shared_ptr<IRsgWrapper>) {
  public:
    %extend {
        RsgExternalPtr(long sampleNum, long dimension,
                       const std::vector<std::vector<double> >& arr2d) {
            return new RsgExternalPtr(RsgFactory::external_rsg(sampleNum, dimension, arr2d));
        }
    }
};

%feature("docstring") RsgLatinHsPtr::RsgLatinHsPtr "
Parameters
----------
randomTransformType : string ( Uniform, InvNormal )
"

%holder_subclass(core_RsgLatinHs, RsgLatinHsPtr, boost::shared_ptr<IRsgWrapper>) {
  public:
    %extend {
        RsgLatinHsPtr(const boost::shared_ptr<QuantLib::IRsgWrapper>& baseRsg, long dimension,
                      const std::string& randomTransformType) {
            return new RsgLatinHsPtr(
                RsgFactory::latinhs_rsg(baseRsg, dimension, randomTransformType));
        }
    }
};
