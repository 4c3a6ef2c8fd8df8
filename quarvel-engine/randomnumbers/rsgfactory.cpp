#include "randomnumbers/rsgfactory.hpp"

#include "randomnumbers/externalrsg.hpp"
#include "randomnumbers/inversenormal.hpp"
#include "randomnumbers/latinhypercube.hpp"
#include "randomnumbers/momentmatching.hpp"
#include "randomnumbers/rsgwrapper.hpp"
#include "randomnumbers/sobolrsg.hpp"
#include "utilities/nesting.hpp"

#include <ql/experimental/math/polarstudenttrng.hpp>
#include <ql/math/distributions/poissondistribution.hpp>
#include <ql/math/randomnumbers/centrallimitgaussianrng.hpp>
#include <ql/math/randomnumbers/faurersg.hpp>
#include <ql/math/randomnumbers/inversecumulativersg.hpp>
#include <ql/math/randomnumbers/randomsequencegenerator.hpp>

using namespace QuantLib;

namespace scenariogenerator {
namespace {

using Generator = RsgFactory::Generator;
using Transform = RandomTransformType;

struct Request {
    long sampleNum, dimension, seed, skip;
    bool isMomentMatching;
    Transform transform;
};

//! Whether each number is a function of one uniform number, as low discrepancy needs.
bool isInversion(Transform transform) {
    return transform == Transform::Uniform || transform == Transform::InvNormal ||
           transform == Transform::Possion;
}

void checkTransform(const Request& request, bool lowDiscrepancy) {
    const Transform transform = request.transform;
    QL_REQUIRE(unsigned(transform) <= unsigned(Transform::StudentT),
               "unknown randomTransformType : " << int(transform));
    QL_REQUIRE(!lowDiscrepancy || isInversion(transform), "low-discrepancy not supported");
    QL_REQUIRE(!request.isMomentMatching || transform == Transform::BoxMullerNormal ||
                   transform == Transform::InvNormal,
               "Moment Matching is not supported");
}

template <class G>
G skipped(const Request& request, G rsg) {
    discardSequences(rsg, request.skip);
    return rsg;
}

template <class G>
Generator wrapped(const Request& request, const std::string& name, const G& rsg) {
    return ext::make_shared<RsgWrapper<G>>(name, rsg, request.dimension, request.seed, request.skip,
                                           request.sampleNum, request.isMomentMatching,
                                           request.transform);
}

template <class G>
Generator wrappedNormals(const Request& request, const std::string& name, const G& rsg) {
    if (!request.isMomentMatching)
        return wrapped(request, name, rsg);
    // In one part and with no further skip: the mean of the very draws that will be served.
    const std::vector<Real> mean = RsgMomentMatching::momentMatching_rsg_no_skip_for_parallel(
        request.seed, request.sampleNum, 0, request.dimension, rsg, 1);
    return wrapped(request, name, MomentMatchedRsg<G>(rsg, mean));
}

template <class USG>
Generator inverted(const Request& request, const std::string& name, const USG& uniforms) {
    if (request.transform == Transform::InvNormal)
        return wrappedNormals(request, name, InverseNormalRsg<USG>(uniforms));
    if (request.transform == Transform::Possion)
        return wrapped(request, name,
                       InverseCumulativeRsg<USG, InverseCumulativePoisson>(uniforms));
    return wrapped(request, name, uniforms);
}

template <class RNG>
Generator vectorsOf(const Request& request, const std::string& name, const RNG& rng) {
    return wrapped(request, name,
                   skipped(request, RandomSequenceGenerator<RNG>(request.dimension, rng)));
}

Generator _pseudo_rsg(const Request& request, const std::string& subType) {
    const CrudeRandomType kind = RandomTraitParser::crude_parse(subType);
    checkTransform(request, false);
    const std::string name = RandomTraitParser::crude_to_string(kind);
    const UniformRng rng(kind, request.seed);

    switch (request.transform) {
    case Transform::BoxMullerNormal:
        return wrappedNormals(request, name,
                              skipped(request, BoxMullerGaussianRsg(request.dimension, rng)));
    case Transform::CentralLimitNormal:
        return vectorsOf(request, name, CLGaussianRng<UniformRng>(rng));
    case Transform::StudentT:
        return vectorsOf(request, name, PolarStudentTRng<UniformRng>(2.0, rng));
    default:
        return inverted(request, name, skipped(request, UniformRsg(request.dimension, rng)));
    }
}

Generator _sobol_rsg(const Request& request, const std::string& subType) {
    SobolRsg::DirectionIntegers integers = SobolDirectionIntegersParser::parse(subType);
    checkTransform(request, true);
    // Uniform points ignore the sub-type.
    if (request.transform == Transform::Uniform)
        integers = SobolRsg::Jaeckel;
    return inverted(request, "Sobol",
                    SobolRsgExt(request.dimension, request.seed, request.skip, integers));
}

Generator _halton_rsg(const Request& request) {
    checkTransform(request, true);
    HaltonRsgExt points(request.dimension, request.seed);
    points.skipTo(request.skip);
    return inverted(request, "Halton", points);
}

Generator _faure_rsg(const Request& request) {
    checkTransform(request, true);
    return inverted(request, "Faure", skipped(request, FaureRsg(request.dimension)));
}

} // namespace

Generator RsgFactory::rsg(long sampleNum, long dimension, long seed, long skip,
                          bool isMomentMatching, RandomType randomType, const std::string& subType,
                          RandomTransformType randomTransformType) {
    QL_REQUIRE(sampleNum > 10, "sampleNum must be bigger than 10");
    QL_REQUIRE(dimension > 0, "dimension must be strict positive");
    QL_REQUIRE(skip >= 0, "skip must be positive");
    QL_REQUIRE(seed >= 0, "seed must be positive");

    const Request request{sampleNum, dimension, seed, skip, isMomentMatching, randomTransformType};
    switch (randomType) {
    case RandomType::Pseudo:
    case RandomType::Crude:
        return _pseudo_rsg(request, subType);
    case RandomType::Sobol:
        return _sobol_rsg(request, subType);
    case RandomType::Halton:
        return _halton_rsg(request);
    case RandomType::Faure:
        return _faure_rsg(request);
    }
    QL_FAIL("unknown randomType : " << int(randomType));
}

Generator RsgFactory::rsg(long sampleNum, long dimension, long seed, long skip,
                          bool isMomentMatching, const std::string& randomType,
                          const std::string& subType, const std::string& randomTransformType) {
    const RandomType family = RandomTraitParser::random_parse(randomType);
    const Transform transform = RandomTraitParser::transform_parse(randomTransformType);
    return rsg(sampleNum, dimension, seed, skip, isMomentMatching, family, subType, transform);
}

Generator RsgFactory::latinhs_rsg(const Generator& baseRsg, long dimension,
                                  const std::string& randomTransformType) {
    const Transform transform = RandomTraitParser::transform_parse(randomTransformType);
    QL_REQUIRE(dimension >= baseRsg->dimension(),
               "LHS dimension must be larger than baseRsg dimension");
    if (dimension == baseRsg->dimension())
        return nested(ext::make_shared<RsgLatinHsWrapper_Type1>(baseRsg, dimension, transform),
                      {baseRsg});
    return nested(ext::make_shared<RsgLatinHsWrapper_Type2>(baseRsg, dimension, transform),
                  {baseRsg});
}

Generator RsgFactory::external_rsg(long sampleNum, long dimension,
                                   const std::vector<std::vector<Real>>& arr2d) {
    QL_REQUIRE(!arr2d.empty(), "arr2d size must be positive");
    for (Size i = 0; i < arr2d.size(); ++i)
        QL_REQUIRE(arr2d[i].size() >= Size(dimension),
                   "arr2d[" << i << "] size must be greater than or equal to dimension("
                            << dimension << ")");
    return ext::make_shared<ExternalRsgWrapper_2d>(sampleNum, dimension, arr2d);
}

} // namespace scenariogenerator
