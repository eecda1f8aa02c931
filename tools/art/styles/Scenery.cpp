// Backdrops seen from the side: skies, ruins and drifting spores.
#include "tools/art/styles/Styles.h"
#include "tools/paint/Noise.h"

namespace tools {

namespace {

/// Banks of cloud or fog, thinning out towards the top and the bottom.
void mist(Canvas& canvas, Box box, const Layer& layer) {
    // One image pixel covers 4 by 4 units, so a box 400 wide needs 101 columns; the extra one
    // keeps the image from being empty for a tiny box.
    constexpr double kCoarseness = 4;
    const Colour colour = layer.colour(0, kToxic.faded(0.3));
    const int width = static_cast<int>(box.width / kCoarseness) + 1;
    const int height = static_cast<int>(box.height / kCoarseness) + 1;
    const int seed = layer.seed();
    const Image banks = Image::shaded(width, height, [&](int x, int y) {
        // Noise up to 0.3 leaves clear air and about 0.75 is already full density. Dividing x by
        // 60 but y by 16 stretches the banks sideways.
        const double density = std::clamp((cloudNoise(x / 60.0, y / 16.0, seed) - 0.3) * 2.2, 0.0, 1.0);
        return colour.faded(density * std::sin(kTurn / 2 * y / height));
    });
    // The image is drawn one coarse pixel beyond the box on every side, so the clip must come
    // first to hold it in.
    canvas.rectangle(box).clip().draw(banks, box.inset(-kCoarseness));
}

// Lays panes in a regular grid and lets the bottom row overrun the foot, relying on the caller's
// clip to the broken outline. A tower 60 wide has a step of 10 and five columns.
void windows(Canvas& canvas, Box tower, Colour light, Dice& dice) {
    const double step = std::max(6.0, tower.width / 6);
    for (double y = tower.y + step; y < tower.bottom(); y += step * 1.3) {
        for (double x = tower.x + step * 0.6; x < tower.right() - step * 0.7; x += step) {
            const Colour pane = dice.chance(0.07) ? light.faded(dice.roll(0.4, 1)) : kBlack.faded(dice.roll(0, 0.3));
            canvas.rectangle({x, y, step * 0.45, step * 0.65}).fill(pane);
        }
    }
}

/// A row of broken towers, from the first colour at their tops to the second at their feet, lit in the third.
void ruins(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kDark);
    const Paint wall = Paint::down(box, colour, layer.colour(1, colour));
    Dice dice(layer.seed());
    // A tower is at least 8 wide and x moves on by at least 0.7 of that, so the loop ends even for
    // a flat box. Factors below 1 overlap neighbours, those above 1 leave gaps.
    for (double x = box.x - 10; x < box.right();) {
        const double width = std::max(8.0, box.height * dice.roll(0.13, 0.3));
        const double height = box.height * dice.roll(0.25, 0.88);
        const Box tower{x, box.bottom() - height, width, height};
        const double damage = width * (dice.chance(0.6) ? 0.6 : 0.04);
        std::vector<Point> outline{tower.at(0, 1)};
        for (const double across : {0.0, 0.25, 0.3, 0.55, 0.62, 0.85, 1.0}) {
            outline.push_back(tower.at(across, 0) + Point(0, dice.roll(0, damage)));
        }
        outline.push_back(tower.at(1, 1));
        // Index 0 is the foot, so index 3 is the top's point at 0.3 across. The mast is drawn
        // before the clip, which would cut it off.
        const Point mast = outline[3];
        canvas.line({mast, mast - Point(dice.roll(-5, 5), box.height * dice.roll(0, 0.12))}).stroke(wall, 1.5);
        const Canvas::Scope scope(canvas);
        canvas.polygon(outline).fill(wall).clip();
        canvas.rectangle({tower.right() - width / 4, tower.y, width / 4, height}).fill(kBlack.faded(0.12));
        // Windows draw on the same dice, so giving a third colour also changes the towers that
        // follow.
        if (layer.colours.size() > 2) windows(canvas, tower, layer.colours[2], dice);
        x += width * dice.roll(0.7, 1.25);
    }
}

/// A ridge of hills or rubble.
void ridge(Canvas& canvas, Box box, const Layer& layer) {
    const double span = std::max(1.0, layer.number("span", 160));
    std::vector<Point> outline{box.at(1, 1), box.at(0, 1)};
    // Running to width + 4 puts the last point on or past the right edge: a width of 10 gives 0,
    // 4, 8 and 12.
    for (double x = 0; x < box.width + 4; x += 4) {
        outline.emplace_back(box.x + x, box.y + box.height * 0.8 * cloudNoise(x / span, 0, layer.seed()));
    }
    const Colour colour = layer.colour(0, kInk);
    canvas.polygon(outline).fill(Paint::down(box, colour, layer.colour(1, colour)));
}

void spores(Canvas& canvas, Box box, const Layer& layer) {
    Dice dice(layer.seed());
    for (int i = 0; i < layer.number("count", 50); ++i) {
        const Colour colour = layer.colour(0, kToxic).faded(dice.roll(0.2, 0.9));
        const double size = dice.roll(3, 12);
        const Box mote = Box::around(box.at(dice.roll(), dice.roll()), size, size);
        canvas.ellipse(mote).fill(
            Paint::radial(mote, {{0.1, colour}, {0.35, colour.faded(0.3)}, {1, colour.faded(0)}}));
    }
}

constexpr Style kStyles[] = {
    {"mist", mist, ""},
    {"ruins", ruins, ""},
    {"ridge", ridge, "span"},
    {"spores", spores, "count"},
};

}  // namespace

std::span<const Style> sceneryStyles() {
    return kStyles;
}

}  // namespace tools
