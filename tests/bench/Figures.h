#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// Taking measurements, and the table that they go into.
namespace bench {

/// How a quantity is printed. Quantities themselves are in seconds, bytes and plain ratios.
struct Unit {
    std::string_view symbol;
    double size;
    int decimals;
};

inline constexpr Unit kMicroseconds{" µs", 1e-6, 3};
inline constexpr Unit kMilliseconds{" ms", 1e-3, 3};
inline constexpr Unit kSeconds{" s", 1, 2};
inline constexpr Unit kKilobytes{" kB", 1e3, 0};
inline constexpr Unit kMegabytes{" MB", 1e6, 1};
inline constexpr Unit kTimes{" x", 1, 2};
inline constexpr Unit kPercent{"%", 0.01, 1};
inline constexpr Unit kCount{"", 1, 0};

/// The most that a figure may be, counted in `unit`.
struct Target {
    double most;
    Unit unit;
};

void printHeading();
void printRow(std::string_view figure, std::string_view measured, std::string_view target);
/// Adds a row, which is marked when it misses its target.
void report(std::string_view figure, double measured, Target target);
/// Unless `condition` holds, ends the benchmark as failed.
void require(bool condition, std::string_view complaint);

/// Repeated measurements of one thing. There must be at least one before any is asked for.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    double mean() const;
    double median() const { return percentile(50); }
    double percentile(int rank) const;

private:
    std::vector<double> values_;
};

using Work = std::function<void()>;

/// On this thread alone, so neither other programs nor a software rasteriser's threads count.
double cpuSecondsOf(const Work& work);
/// Repeats the work as often as Google Benchmark needs for a steady figure.
double meanCpuSecondsOf(const Work& work);
double wallSecondsOf(const Work& work);

/// Allocated now.
double heapBytes();
/// The most memory that the process has had resident so far.
double peakResidentBytes();

}  // namespace bench
