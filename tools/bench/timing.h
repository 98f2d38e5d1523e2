#pragma once

#include <functional>
#include <vector>

namespace merrodale::bench {

/// How long the work takes by the wall clock.
double Milliseconds(const std::function<void()>& work);
/// How long this thread is busy with it, which leaves out waiting for the disk.
double BusyMilliseconds(const std::function<void()>& work);

double Median(std::vector<double> samples);
double MedianOf(int runs, const std::function<double()>& measure);

}  // namespace merrodale::bench
