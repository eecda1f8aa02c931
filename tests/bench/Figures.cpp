/*
 * Times work, reads the memory of the process and prints each result as a table row beside its
 * target. Measurements stay in seconds, bytes or ratios until report divides them by the size of
 * the target's unit, so that figure and limit are compared in the same unit. A missed target marks
 * its row and lets the run go on, whereas a failed require ends the process.
 */
#include "tests/bench/Figures.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <numeric>

namespace bench {
namespace {

constexpr int kFigureWidth = 78;
constexpr int kValueWidth = 15;

double secondsOf(clockid_t clock, const Work& work) {
    timespec start{};
    timespec end{};
    clock_gettime(clock, &start);
    work();
    clock_gettime(clock, &end);
    // The nanoseconds may differ by less than zero: from 1.9 s to 2.1 s gives 1 - 0.8 = 0.2.
    return static_cast<double>(end.tv_sec - start.tv_sec) + 1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
}

}  // namespace

void printHeading() {
    printRow("Figure", "Measured", "Target, at most");
    // Two wider than the text, for the spaces around it: 80 dashes, then 16 and a colon, which
    // aligns the values right.
    fmt::print("|{0:-<{1}}|{0:-<{2}}:|{0:-<{2}}:|\n", "", kFigureWidth + 2, kValueWidth + 1);
}

void printRow(std::string_view figure, std::string_view measured, std::string_view target) {
    fmt::print("| {0:<{3}} | {1:>{4}} | {2:>{4}} |\n", figure, measured, target, kFigureWidth, kValueWidth);
}

void report(std::string_view figure, double measured, Target target) {
    const Unit& unit = target.unit;
    const double value = measured / unit.size;
    // Compared before rounding, so 1.254 against 1.25 is marked although it prints as 1.25.
    const std::string_view mark = value <= target.most ? "" : "MISSED ";
    printRow(figure, fmt::format("{}{:.{}f}{}", mark, value, unit.decimals, unit.symbol),
             fmt::format("{}{}", target.most, unit.symbol));
}

void require(bool condition, std::string_view complaint) {
    if (condition) return;
    fmt::print(stderr, "{}\n", complaint);
    std::_Exit(EXIT_FAILURE);
}

double Samples::mean() const {
    return std::reduce(values_.begin(), values_.end()) / static_cast<double>(values_.size());
}

double Samples::percentile(int rank) const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Of 240 samples, rank 99 takes index 237. Rank 100 would take 240, past the end, and is held
    // to 239, the greatest.
    return sorted[std::min(sorted.size() * rank / 100, sorted.size() - 1)];
}

double cpuSecondsOf(const Work& work) {
    return secondsOf(CLOCK_THREAD_CPUTIME_ID, work);
}

double meanCpuSecondsOf(const Work& work) {
    struct Reporter : benchmark::BenchmarkReporter {
        bool ReportContext(const Context&) override { return true; }
        // This time is for one iteration, in the unit registered below, which must therefore stay
        // seconds.
        void ReportRuns(const std::vector<Run>& runs) override { seconds = runs.front().GetAdjustedCPUTime(); }
        double seconds = 0;
    } reporter;
    const auto repeatedly = [&](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark("work", repeatedly)->Unit(benchmark::kSecond)->MinTime(0.2);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The registered lambda refers to this call's work, and the next call would run it again.
    benchmark::ClearRegisteredBenchmarks();
    return reporter.seconds;
}

double wallSecondsOf(const Work& work) {
    return secondsOf(CLOCK_MONOTONIC, work);
}

double heapBytes() {
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted apart, hence the sum.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

double peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes.
    return 1024 * static_cast<double>(usage.ru_maxrss);
}

}  // namespace bench
