#include "expectations.hpp"
#include "time/timegrid.hpp"

using namespace QuantLib;

TEST(TimeGrid, SearchesInADirection) {
    const TimeGridExt grid(2.0, 2);
    const struct {
        Time t;
        Size before, after;
    } cases[] = {{-3, 0, 0}, {0, 0, 0}, {0.4, 0, 1}, {1, 0, 1}, {1.9, 1, 2}, {7, 2, 2}};
    for (const auto& [t, before, after] : cases) {
        EXPECT_EQ(grid.closestIndex(t, -1), before) << t;
        EXPECT_EQ(grid.closestIndex(t, 1), after) << t;
    }
    EXPECT_EQ(grid.closestIndex(0.4, 5), 0);
}

TEST(TimeGrid, NeedsAStepAndAPositiveEnd) {
    EXPECT_FAILS_WITH(TimeGridExt(1.0, 0), "at least one step required");
    EXPECT_FAILS_WITH(TimeGridExt(0.0, 4), "negative times not allowed");
}
