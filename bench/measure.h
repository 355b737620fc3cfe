// Clocks, percentiles and the rows of the table. All times are in milliseconds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using Samples = std::vector<double>;

struct Row {
    std::string What, Measured, Target;
    bool Met;
};

/// Ends the benchmark: a figure must never come from work that was not done.
void Require(bool holds, std::string_view expectation);

double Percentile(Samples samples, int percent);
inline double Median(const Samples& samples) { return Percentile(samples, 50); }

double WallTime(const std::function<void()>& work);
/// So far, user and system together; 0 is this process.
double ProcessorTime(int process = 0);
/// Of all the children that have been waited for.
double ProcessorTimeOfEndedChildren();
double ResidentMegabytes(int process);
int OnlyChildOf(int process);

std::string Figure(double value, int decimals, std::string_view unit);
