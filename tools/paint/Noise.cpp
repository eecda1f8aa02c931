/*
 * Derives noise from a hash of integer grid points and keeps no state, so equal arguments give
 * equal values. Clouds blend the hashes at the corners of a cell over four octaves, while patches
 * take the hash of the nearest scattered point.
 */
#include "tools/paint/Noise.h"

#include <cmath>
#include <cstdint>

namespace tools {

namespace {

double smoothNoise(double x, double y, int seed, int period) {
    const int left = static_cast<int>(std::floor(x));
    const int top = static_cast<int>(std::floor(y));
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    // With a period of 4, the corner to the right of column 3 is column 0 again, so the far edge
    // meets the near one.
    const auto corner = [&](int dx, int dy) {
        return period > 0 ? whiteNoise((left + dx) % period, (top + dy) % period, seed)
                          : whiteNoise(left + dx, top + dy, seed);
    };
    const double u = ease(x - left);
    const double v = ease(y - top);
    return (corner(0, 0) * (1 - u) + corner(1, 0) * u) * (1 - v) + (corner(0, 1) * (1 - u) + corner(1, 1) * u) * v;
}

}  // namespace

double whiteNoise(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u +
                         static_cast<std::uint32_t>(seed + 1) * 0xC2B2AE3Du;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 12)) * 0x297A2D39u;
    return (bits ^ (bits >> 15)) / 4294967296.0;
}

double cloudNoise(double x, double y, int seed, int period) {
    constexpr int kOctaves = 4;
    double sum = 0;
    double weights = 0;
    for (int octave = 0; octave < kOctaves; ++octave) {
        // The period grows with the coordinates, so an octave still repeats after `period` units.
        // The weights 1, 1/2, 1/4 and 1/8 add up to 1.875, and dividing by their sum keeps the
        // result below 1.
        const int scale = 1 << octave;
        sum += smoothNoise(x * scale, y * scale, seed + octave * 101, period * scale) / scale;
        weights += 1.0 / scale;
    }
    return sum / weights;
}

double patchNoise(double x, double y, int seed) {
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    double nearest = INFINITY;
    double value = 0;
    // A point lies anywhere within its cell, so the nearest one may belong to a neighbouring cell.
    for (int i = column - 1; i <= column + 1; ++i) {
        for (int j = row - 1; j <= row + 1; ++j) {
            const double dx = i + whiteNoise(i, j, seed) - x;
            const double dy = j + whiteNoise(i, j, seed + 1) - y;
            if (dx * dx + dy * dy >= nearest) continue;
            nearest = dx * dx + dy * dy;
            value = whiteNoise(i, j, seed + 2);
        }
    }
    return value;
}

}  // namespace tools
