#pragma once

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>

//! Prints the best of five runs in seconds, which is all that a peer writes.
template <class Work>
void reportBestTime(Work&& work) {
    using Clock = std::chrono::steady_clock;
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 5; ++run) {
        const Clock::time_point start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::cout << best << '\n';
}
