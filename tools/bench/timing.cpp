/*
 * Times a piece of work on a chosen clock, and reduces repeated samples to their median.
 */
#include "bench/timing.h"

#include <algorithm>
#include <ctime>

namespace merrodale::bench {
namespace {

double MillisecondsOn(clockid_t clock, const std::function<void()>& work) {
    timespec before{}, after{};
    ::clock_gettime(clock, &before);
    work();
    ::clock_gettime(clock, &after);
    // The nanoseconds may go down: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
    return static_cast<double>(after.tv_sec - before.tv_sec) * 1e3 +
           static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e6;
}

}  // namespace

double Milliseconds(const std::function<void()>& work) {
    return MillisecondsOn(CLOCK_MONOTONIC, work);
}

double BusyMilliseconds(const std::function<void()>& work) {
    return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID, work);
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // An even number of samples yields the upper of the middle two; none at all makes `at` throw.
    return samples.at(samples.size() / 2);
}

double MedianOf(int runs, const std::function<double()>& measure) {
    std::vector<double> samples(runs);
    std::ranges::generate(samples, measure);
    return Median(std::move(samples));
}

}  // namespace merrodale::bench
