#include "expectations.hpp"
#include "randomnumbers/correlation.hpp"
#include "randomnumbers/inversenormal.hpp"
#include "randomnumbers/rngtraits.hpp"
#include "randomnumbers/rsgfactory.hpp"
#include "randomnumbers/seedgenerator.hpp"

#include <ql/math/randomnumbers/faurersg.hpp>
#include <ql/math/randomnumbers/haltonrsg.hpp>
#include <ql/math/randomnumbers/rngtraits.hpp>

using namespace QuantLib;
using scenariogenerator::RsgFactory;

namespace {

using Numbers = std::vector<Real>;

template <class Source>
void expectTheLibrarysNormals(const std::string& family, const std::string& subType,
                              Source source) {
    const InverseCumulativeRsg<Source, InverseCumulativeNormal> library(source);
    const auto ours =
        RsgFactory::rsg(11, source.dimension(), 42, 0, false, family, subType, "invnormal");
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(ours->draw(), library.nextSequence().value) << family << subType;
}

template <class U>
void expectTheLibrarysNormals(const std::string& subType, Size dimension) {
    expectTheLibrarysNormals("pseudo", subType, RandomSequenceGenerator<U>(dimension, 42));
}

UniformRsg lecuyer(unsigned long seed) {
    return {1, UniformRng(CrudeRandomType::Lecuyer, seed)};
}

template <class G>
Real sumOfFirstNumbers(G rsg, Size skip, Size count) {
    discardSequences(rsg, skip);
    Real sum = 0.0;
    for (Size i = 0; i < count; ++i)
        sum += rsg.nextSequence().value[0];
    return sum;
}

} // namespace

TEST(RandomNumbers, StreamsAreTheLibrarysBitForBit) {
    for (Size dimension : {1, 63, 624, 5001})
        expectTheLibrarysNormals<MersenneTwisterUniformRng>("mersennetwister", dimension);
    expectTheLibrarysNormals<KnuthUniformRng>("knuth", 70);
    expectTheLibrarysNormals<Ranlux3UniformRng>("ranlux3", 70);
    expectTheLibrarysNormals<Ranlux4UniformRng>("ranlux4", 70);
    expectTheLibrarysNormals<LecuyerUniformRng>("lecuyer", 70);
    expectTheLibrarysNormals("halton", "", HaltonRsg(70, 42));
    expectTheLibrarysNormals("sobol", "jaeckel", SobolRsg(70, 42));
}

TEST(RandomNumbers, InverseNormalAgreesWithTheLibraryAtItsEdges) {
    Numbers uniforms{0.0, 1e-300, 0.5, 1.0 - 1e-16, 1.0}, normals;
    for (Real edge : {0.02425, 1.0 - 0.02425})
        uniforms.insert(uniforms.end(), {std::nextafter(edge, 0), edge, std::nextafter(edge, 1)});
    inverseCumulativeNormal(uniforms, normals);
    for (Size i = 0; i < uniforms.size(); ++i)
        EXPECT_EQ(normals[i], InverseCumulativeNormal()(uniforms[i])) << uniforms[i];
    EXPECT_THROW(inverseCumulativeNormal({1.5}, normals), Error);
}

TEST(RandomNumbers, ReseedingTheSeedGeneratorRepeatsUnseededStreams) {
    const auto unseededAfter = [](long seed) {
        SeedGeneratorExt::instance().initialize_with_seed(seed);
        return lecuyer(0).nextSequence().value;
    };
    EXPECT_EQ(unseededAfter(7), unseededAfter(7));
    EXPECT_NE(unseededAfter(7), unseededAfter(8));
}

TEST(RandomNumbers, AReseededHaltonSequenceIsShiftedAndCountsOn) {
    HaltonRsgExt ours(4, 1);
    const HaltonRsg library(4, 5, true, true);
    discardSequences(ours, 3);
    discardSequences(library, 3);
    ours.setSeed(5);
    EXPECT_EQ(ours.nextSequence().value, library.nextSequence().value);
}

TEST(RandomNumbers, TheMomentPassSplitsIntoParts) {
    EXPECT_DOUBLE_EQ(
        RsgMomentMatching::momentMatching_rsg_for_parallel(9, 11, 2, 1, lecuyer(9), 2)[0],
        (sumOfFirstNumbers(lecuyer(9), 2, 5) + sumOfFirstNumbers(lecuyer(1009), 2, 6)) / 11);

    const HaltonRsgExt halton(3, 9);
    EXPECT_DOUBLE_EQ(
        RsgMomentMatching::momentMatching_rsg_no_skip_for_parallel(9, 11, 2, 3, halton, 2)[0],
        sumOfFirstNumbers(halton, 2, 11) / 11);
    EXPECT_FAILS_WITH(HaltonRsgMM(halton, Numbers(2)), "moment matching dimension is not valid");
}

TEST(RandomNumbers, TheTraitsSubtractTheirMeanFromThePlainNumbers) {
    using Normal = InverseCumulativeNormal;
    const Sample<Numbers> mean({0.25}, 1.0);
    const auto first = [](const auto& rsg) { return rsg.nextSequence().value[0]; };
    const auto plain = [](const char* family, const char* subType, long skip) {
        return RsgFactory::rsg(11, 1, 42, skip, false, family, subType, "invnormal")->draw()[0];
    };

    using Knuth = GenericPseudoRandomMM<KnuthUniformRng, Normal>;
    EXPECT_EQ(first(Knuth::make_sequence_generator(1, mean, 42)),
              plain("pseudo", "knuth", 0) - 0.25);
    using Sobol = SobolRsgLowDiscrepancy<Normal>;
    EXPECT_EQ(first(Sobol::make_sequence_generator_mm(1, 42, 3, mean, SobolRsg::Kuo)),
              plain("sobol", "kuo", 3) - 0.25);

    using Faure = GenericLowDiscrepancyMM<FaureRsg, Normal>;
    Faure::icInstance = ext::make_shared<Normal>(10.0, 1.0);
    EXPECT_EQ(first(Faure::make_sequence_generator(1, mean, 42)), plain("faure", "", 0) + 9.75);
    Faure::icInstance.reset();
}

TEST(RandomNumbers, CorrelationFollowsTheLayoutOfTheVector) {
    const Matrix factor{{2, 5, 0}, {3, 4, 0}, {0, 1, 2}};
    const Numbers in{1, 2, 10, 20, 100, 200};
    Numbers out(7, -1.0);
    convertToRndSequence2(factor, in, out);
    EXPECT_EQ(out, (Numbers{1, 2, 43, 86, 210, 420, -1}));
    convertToRndSequence(factor, in, out);
    const Numbers byStep{12, 11, 22, 540, 460, 500, -1};
    EXPECT_EQ(out, byStep);

    for (auto convert : {convertToRndSequence2, convertToRndSequence}) {
        convert(Matrix(1, 1, 1.0), in, out);
        EXPECT_FAILS_WITH(convert(factor, {}, out), "sequence is empty");
        EXPECT_FAILS_WITH(convert(factor, Numbers(7), out),
                          "matrix dim does not match to randSequence size");
        EXPECT_EQ(out, byStep);
    }
}
