#include "battle/story/CaptionRow.h"

#include <algorithm>
#include <numeric>

namespace game {

CaptionRow spreadCaptions(std::span<const float> widths, std::span<const float> wanted, float left, float right,
                          float gap) {
    CaptionRow row;
    const std::size_t count = std::min(widths.size(), wanted.size());
    if (count == 0) return row;
    const float total = std::accumulate(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(count), 0.f);
    const float gaps = gap * static_cast<float>(count - 1);
    if (total > 0) row.scale = std::clamp((right - left - gaps) / total, 0.f, 1.f);

    // With each centre measured from the least distance that it must keep from the first, the row keeps its gaps
    // exactly when those measures do not fall from left to right; the nearest such row averages the runs that would.
    std::vector<float> offsets(count, 0);
    for (std::size_t i = 1; i < count; ++i)
        offsets[i] = offsets[i - 1] + row.scale * (widths[i - 1] + widths[i]) / 2 + gap;
    struct Run {
        float sum;
        std::size_t size;
        float mean() const { return sum / static_cast<float>(size); }
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < count; ++i) {
        runs.push_back({wanted[i] - offsets[i], 1});
        while (runs.size() > 1 && runs[runs.size() - 2].mean() > runs.back().mean()) {
            const Run last = runs.back();
            runs.pop_back();
            runs.back().sum += last.sum;
            runs.back().size += last.size;
        }
    }
    for (const Run& run : runs) {
        for (std::size_t k = 0; k < run.size; ++k) row.centres.push_back(run.mean() + offsets[row.centres.size()]);
    }

    // Then into the room: pushed in from the left, then from the right, which the row fits.
    const auto half = [&](std::size_t i) { return row.scale * widths[i] / 2; };
    float least = left;
    for (std::size_t i = 0; i < count; ++i) {
        row.centres[i] = std::max(row.centres[i], least + half(i));
        least = row.centres[i] + half(i) + gap;
    }
    float most = right;
    for (std::size_t i = count; i-- > 0;) {
        row.centres[i] = std::min(row.centres[i], most - half(i));
        most = row.centres[i] - half(i) - gap;
    }
    return row;
}

}  // namespace game
