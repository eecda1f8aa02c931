#pragma once

namespace tools {

// Chance that is the same in every build. All values lie in [0, 1).

/// Unrelated values for neighbouring points.
double whiteNoise(int x, int y, int seed);
/// Soft clouds with features about one unit wide. With a period, they repeat after that many units in each direction.
double cloudNoise(double x, double y, int seed, int period = 0);
/// Irregular patches about one unit wide, each of one value.
double patchNoise(double x, double y, int seed);

/// A repeatable series of numbers.
class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    double roll(double low = 0, double high = 1) { return low + (high - low) * whiteNoise(count_++, 0, seed_); }
    bool chance(double probability) { return roll() < probability; }

private:
    int seed_;
    int count_ = 0;
};

}  // namespace tools
