#include "calibration/annealing.hpp"

#include <gtest/gtest.h>

using namespace QuantLib;

TEST(Annealing, TheMirrorGivesTheLibrarysPoints) {
    const Array lower{0.001, -1.0}, upper{0.01, 4.0}, current{0.005, 0.0}, temperature(2, 200.0);
    SamplerMirrorGaussianExt ours(lower, upper, 3);
    SamplerMirrorGaussian library(lower, upper, 3);
    Array point(2), expected(2);
    for (int i = 0; i < 100; ++i) {
        ours(point, current, temperature);
        library(expected, current, temperature);
        ASSERT_EQ(point, expected);
    }
}
