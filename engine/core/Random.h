#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for a seed on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// The client's one source of chance: seeded by the system, until a test assigns another. Main thread only.
    static Random& shared();

    std::uint32_t next();
    /// 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// `low` to `high`, both included.
    int between(int low, int high);
    /// At least 0 and less than 1.
    double unit();
    bool chance(double probability) { return unit() < probability; }

private:
    std::uint64_t state_;
};

}  // namespace engine
