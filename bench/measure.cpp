/*
 * Takes the clock and process readings behind the benchmark table and formats them. Elapsed time
 * comes from the steady clock, processor time from a live process's own clock or from the totals
 * of ended children. A process whose time, size or child cannot be read ends the benchmark through
 * Require, so callers get no error value to test.
 */
#include "bench/measure.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

void Require(bool holds, std::string_view expectation) {
    if (holds) return;
    std::cerr << "The benchmark expected that " << expectation << ".\n";
    // _exit runs no destructors or exit handlers. MeasureApart takes any code but 0 as a failure.
    _exit(2);
}

double Percentile(Samples samples, int percent) {
    // Counted from 0: 50% of 5 samples is index 2, 99% of 10,000 is 9900. There must be a sample
    // and percent must stay below 100, or this is the end iterator.
    const auto rank = samples.begin() + samples.size() * percent / 100;
    std::ranges::nth_element(samples, rank);
    return *rank;
}

double WallTime(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorTime(int process) {
    clockid_t clock;
    timespec time{};
    Require(clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &time) == 0,
            "the process is still running");
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ProcessorTimeOfEndedChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double ResidentMegabytes(int process) {
    double pages = 0, residentPages = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> residentPages;
    Require(residentPages > 0, "/proc tells a process's size");
    // statm counts in pages, and a megabyte is 1,000,000 bytes here: 1500 pages of 4096 bytes are
    // 6.144.
    return residentPages * getpagesize() / 1e6;
}

int OnlyChildOf(int process) {
    const std::string id = std::to_string(process);
    int child = 0;
    std::ifstream("/proc/" + id + "/task/" + id + "/children") >> child;
    Require(child > 0, "/proc tells a process's children");
    return child;
}

std::string Figure(double value, int decimals, std::string_view unit) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value << unit;
    return text.str();
}
