// Land seen from above at a slant: ground, roads and what grows or lies on it.
#include <utility>

#include "tools/art/styles/Styles.h"
#include "tools/paint/Noise.h"

namespace tools {

namespace {

constexpr Colour kConcrete = Colour::hex(0x565d5c);

/// Patches of two colours in low relief. With "tile" it repeats seamlessly; with "patch" it frays out to an ellipse.
void ground(Canvas& canvas, Box box, const Layer& layer) {
    const Colour first = layer.colour(0, Colour::hex(0x3d4a2c));
    const Colour second = layer.colour(1, Colour::hex(0x554a34));
    const bool tiles = layer.has("tile"), frays = layer.has("patch");
    const int width = static_cast<int>(box.width), height = static_cast<int>(box.height), seed = layer.seed();
    constexpr int kBroad = 256, kFine = 32;
    const auto noise = [&](int x, int y, int span) {
        // Doubling y makes patches half as high as they are wide, as the slanted view asks for.
        // Adding the span to the seed keeps the two scales from sharing a pattern. The last
        // argument is the number of cells after which the noise repeats, 0 for no repeat: a tile
        // of 512 by 256 covers two broad cells in either direction.
        return cloudNoise(1.0 * x / span, 2.0 * y / span, seed + span, tiles ? width / span : 0);
    };
    // Holds the fine noise of the previous row for the slope below. A tile starts from its last
    // row, so the relief also runs on across the seam; otherwise row 0 is compared with itself and
    // is flat.
    std::vector<double> above(width);
    for (int x = 0; x < width; ++x) above[x] = noise(x, tiles ? height - 1 : 0, kFine);

    const Image soil = Image::shaded(width, height, [&](int x, int y) {
        const double out = frays ? Point(2.0 * x / width - 1, 2.0 * y / height - 1).length() : 0;
        // Outside the ellipse the pixel is clear and no noise is computed.
        if (out > 1) return kBlack.faded(0);
        const double broad = noise(x, y, kBroad), fine = noise(x, y, kFine);
        // The exchange reads the value above and leaves this one for the next row, so the pixels
        // of a column must be shaded from top to bottom, once each.
        const double slope = fine - std::exchange(above[x], fine);
        // The first colour holds up to a sum of 0.55 and the second takes over fully at about
        // 0.72, which gives patches with short transitions.
        const Colour colour = first.mixed(second, std::clamp((broad + 0.25 * fine - 0.55) * 6, 0.0, 1.0));
        // A rise in the noise from the row above brightens the pixel and a fall darkens it, which
        // makes the relief. The fade after it frays a patch: with both noises at 0.5 it is solid
        // up to 0.64 of the way out and gone at 0.78. Without "patch" the distance is 0 and the
        // ground stays opaque.
        return colour.lit(0.84 + 0.22 * fine + 0.9 * slope + 0.09 * whiteNoise(x, y, seed))
            .faded(std::clamp((1 - out - 0.3 * broad - 0.14 * fine) * 7, 0.0, 1.0));
    });
    canvas.draw(soil, box.at(0, 0));
}

/// Colours: surface, verge, centre line.
void road(Canvas& canvas, Box box, const Layer& layer) {
    const double width = layer.number("width", 44);
    const Colour surface = layer.colour(0, Colour::hex(0x2d3236));
    const auto via = layer.points("via", box);
    layer.has("winding") ? canvas.curve(via) : canvas.line(via);
    // The strokes share one path and go from wide to narrow, so that the later ones leave the
    // edges of the earlier in view. These three overlap into a soft shadow: 70, 62 and 55 wide for
    // a road of 44.
    for (const double spread : {1.6, 1.4, 1.25}) canvas.stroke(kBlack.faded(0.09), width * spread);
    // The verge is 14% wider than the road, which leaves about 3 units of it on either side of a
    // width of 44.
    canvas.stroke(layer.colour(1, kConcrete), width * 1.14).stroke(surface.darker(0.3), width);
    // Half-opaque layers pile up towards the middle, so the surface is lighter there and dark
    // along its edges.
    for (const double share : {0.88, 0.7, 0.5}) canvas.stroke(surface.faded(0.5), width * share);
    if (layer.colours.size() > 2) canvas.dashed(layer.colours[2], 2.5, 22, 20);
}

/// Water between ragged banks. Colours: water, ripples.
void river(Canvas& canvas, Box box, const Layer& layer) {
    const double width = layer.number("width", 44);
    const Colour water = layer.colour(0, kToxic);
    // The course is sampled once, and the layers and ripples are placed along the same points.
    const auto course = canvas.curve(layer.points("via", box)).walk(5);
    const auto flood = [&](double share, Colour colour, int seed) {
        for (const Point point : course) {
            // The swell depends on the place and the seed and averages out near 1: noise of 0.5
            // gives a radius of 22 for a width of 44. Layers with the same seed widen and narrow
            // together.
            const double swell = 0.3 + 1.4 * cloudNoise(point.x / 70, point.y / 70, seed);
            canvas.circle(point, width / 2 * share * swell).fill(colour);
        }
    };
    // Circles along the course overlap heavily, so very faint colours add up. The bank and the
    // water share seed 1, so the bank shows evenly around the water, while the outer shade and the
    // light streak wander on their own. The layer's seed affects the ripples alone.
    flood(1.7, kInk.faded(0.035), 2);
    flood(1.15, Colour::hex(0x1d2216), 1);
    flood(1, water.darker(0.5), 1);
    flood(0.78, water.faded(0.1), 1);
    flood(0.45, water.lit(1.2).faded(0.1), 3);
    Dice dice(layer.seed());
    for (const Point point : course) {
        const Point start = point + Point(dice.roll(-0.35, 0.15), dice.roll(-0.25, 0.25)) * width;
        canvas.line({start, start + Point(dice.roll(2, 12), 0)});
        canvas.stroke(layer.colour(1, kWhite).faded(dice.roll(0, 0.5)), 1.3);
    }
}

/// A paved diamond. Colours: slabs, markings.
void pad(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kConcrete);
    // By default a slab is about 70 units of the box's width, so a width of 280 gives 4 by 4. The
    // count is a double so that the divisions below keep their fractions.
    const double slabs = std::max(1.0, layer.number("slabs", std::round(box.width / 70)));
    const auto diamond = [&](double u, double v, double side) -> Canvas& {
        // Maps the unit square onto the diamond: (0, 0) is the top, (1, 0) the right, (1, 1) the
        // bottom and (0, 1) the left.
        const auto at = [&](double a, double b) { return box.at(0.5 + (a - b) / 2, (a + b) / 2); };
        return canvas.polygon({at(u, v), at(u + side, v), at(u + side, v + side), at(u, v + side)});
    };
    // The rim is stroked before the slabs, which cover its inner half.
    diamond(0, 0, 1).stroke(kBlack.faded(0.12), 14).stroke(colour.darker(0.5), 4);
    Dice dice(layer.seed());
    for (int i = 0; i < slabs; ++i) {
        for (int j = 0; j < slabs; ++j) {
            diamond(i / slabs, j / slabs, 1 / slabs)
                .fill(colour.lit(dice.roll(0.86, 1.06)))
                .stroke(colour.lit(0.66), 1);
        }
    }
    if (layer.colours.size() > 1) diamond(0.04, 0.04, 0.92).dashed(layer.colours[1], 3, 16, 10);
}

/// A wire fence along "via".
void fence(Canvas& canvas, Box box, const Layer& layer) {
    constexpr double kPostGap = 28;
    const Colour colour = layer.colour(0, Colour::hex(0x8b9598));
    const Point up(0, -layer.number("height", 26));
    const auto via = layer.points("via", box);
    // Comparing i + 1 with the size, and not i with the size minus 1, stays correct for an empty
    // list, where the subtraction would wrap around.
    for (size_t i = 0; i + 1 < via.size(); ++i) {
        const Point from = via[i], to = via[i + 1];
        canvas.polygon({from, to, to + up, from + up}).fill(kInk.faded(0.3));
        for (const double share : {0.3, 0.6, 0.9}) {
            canvas.line({from + up * share, to + up * share}).stroke(colour.faded(0.6), 1);
        }
        // Counts the gaps, which are at most 28 long: a stretch of 100 gets 4 gaps of 25 and so 5
        // posts. The added 0.01 gives at least one gap when two points coincide, which avoids a
        // division by zero.
        const double posts = std::ceil((to - from).length() / kPostGap + 0.01);
        for (int post = 0; post <= posts; ++post) {
            const Point foot = from + (to - from) * (post / posts);
            canvas.line({foot, foot + up}).stroke(kInk, 4.5).stroke(colour, 2.2);
        }
    }
}

using Thing = void (*)(Canvas& canvas, Point foot, double size, Colour colour, Dice& dice);

/// Strews "count" things of about "height" over the ellipse in the box, the far ones first.
template <Thing thing>
void strew(Canvas& canvas, Box box, const Layer& layer) {
    // The thing is a template argument, so that strew<pine> and its like are plain functions that
    // fit the style table.
    Dice dice(layer.seed());
    std::vector<Point> feet;
    for (int i = 0; i < layer.number("count", 12); ++i) {
        const double angle = dice.roll(0, kTurn);
        // The square root spreads the things evenly over the area; a plain roll would crowd them
        // at the centre. Halving fits the radius to the box's shares, which run from 0 to 1.
        const Point offset = Point::polar(angle, std::sqrt(dice.roll()) / 2);
        feet.push_back(box.at(0.5 + offset.x, 0.5 + offset.y));
    }
    // Things lower on the screen are nearer and have to be painted later to cover those behind.
    // The sizes and colours are rolled after the sort, in painting order.
    std::ranges::sort(feet, {}, &Point::y);
    for (const Point foot : feet) {
        const Colour first = layer.colour(0, kConcrete);
        const Colour colour = first.mixed(layer.colour(1, first.darker(0.3)), dice.roll());
        thing(canvas, foot, layer.number("height", 50) * dice.roll(0.6, 1.15), colour, dice);
    }
}

// Has to be called before the thing itself is painted. The shadow is moved to the right by 15% of
// its width, away from the light.
void castShadow(Canvas& canvas, Point foot, double width) {
    const Box shadow = Box::around(foot + Point(width * 0.15, 0), width, width * 0.45);
    canvas.ellipse(shadow).fill(Paint::radial(shadow, {{0.4, kBlack.faded(0.4)}, {1, kBlack.faded(0)}}));
}

void pine(Canvas& canvas, Point foot, double size, Colour colour, Dice& dice) {
    castShadow(canvas, foot, size * 0.8);
    canvas.line({foot, foot - Point(0, size / 3)}).stroke(Colour::hex(0x241a12), size / 12);
    // Tiers are painted from the bottom up, each over the top of the one below, and get narrower
    // and brighter: a size of 50 gives widths of about 30, 24, 18 and 12.
    for (int tier = 0; tier < 4; ++tier) {
        const double width = size * (0.6 - 0.12 * tier) * dice.roll(0.9, 1.1);
        const Box bough = Box::around(foot - Point(0, size * (0.33 + 0.17 * tier)), width, size * 0.42);
        const Colour shade = colour.lit(0.8 + 0.12 * tier);
        canvas.path("M50 0 Q66 52 100 86 L76 84 68 100 48 88 28 100 22 84 0 86 Q34 52 50 0 Z", bough);
        canvas.stroke(kInk.faded(0.55), 1.5)
            .fill(Paint::across(bough, {{0.2, shade.lit(1.25)}, {0.8, shade.lit(0.55)}}));
    }
}

void rock(Canvas& canvas, Point foot, double size, Colour colour, Dice& dice) {
    castShadow(canvas, foot, size * 2);
    const auto near = [&](double x, double y) {
        return foot + Point(x + dice.roll(-0.12, 0.12), y + dice.roll(-0.1, 0.1)) * size;
    };
    // The corners are jittered once and kept, so that neighbouring faces share the same points and
    // no gaps open between them.
    const Point left = near(-0.7, 0), shoulder = near(-0.45, -0.6), peak = near(0.05, -0.85), far = near(0.5, -0.55);
    const Point right = near(0.72, 0), front = near(0.05, 0.2), middle = near(0.05, -0.42);
    // The dark outline comes first; the left and top faces cover part of it, and the rest is the
    // shaded right side.
    canvas.polygon({left, shoulder, peak, far, right, front}).stroke(kInk.faded(0.6), 2).fill(colour.darker(0.48));
    canvas.polygon({left, shoulder, middle, front})
        .fill(Paint::linear(shoulder, front, {{0, colour}, {1, colour.lit(0.6)}}));
    canvas.polygon({shoulder, peak, far, middle}).fill(colour.lit(1.25));
}

void tuft(Canvas& canvas, Point foot, double size, Colour colour, Dice& dice) {
    // A blade's root is offset by a third of its lean, so the blades fan out: at a size of 30 the
    // first goes from -5 to -15.
    for (const double lean : {-0.5, -0.15, 0.2, 0.55}) {
        canvas.line({foot + Point(lean * size / 3, 0), foot + Point(lean, -dice.roll(0.5, 1)) * size});
        canvas.stroke(colour, 1.2);
    }
}

void mushroom(Canvas& canvas, Point foot, double size, Colour colour, Dice& dice) {
    const Box halo = Box::around(foot - Point(0, size / 3), size * 3, size * 2);
    canvas.ellipse(halo).fill(Paint::radial(halo, {{0, colour.faded(0.28)}, {1, colour.faded(0)}}));
    // The cap is shifted at random and the stem is drawn to its centre, so the two stay joined.
    // The cap comes after the stem and hides its upper end.
    const Box cap = Box::around(foot + Point(dice.roll(-0.2, 0.2), -0.75) * size, size, size * 0.55);
    canvas.line({foot, cap.centre()}).stroke(kInk, size / 6 + 2).stroke(Colour::hex(0xb5b89a), size / 6);
    canvas.path("M0 85 C5 -25 95 -25 100 85 Q50 110 0 85 Z", cap).stroke(kInk, 2);
    canvas.fill(Paint::down(cap, colour.lighter(0.3), colour.darker(0.45)));
}

void pool(Canvas& canvas, Point foot, double size, Colour colour, Dice& dice) {
    std::string shore = "B";
    constexpr int kCorners = 9;
    for (int i = 0; i < kCorners; ++i) {
        // Nine corners stand 40 degrees apart around (50, 50), at uneven distances that make the
        // shore irregular. A distance above 50 can reach slightly beyond the water's box.
        const Point corner = Point(50, 50) + Point::polar(kTurn * i / kCorners, dice.roll(32, 56));
        shore += std::to_string(corner.x) + " " + std::to_string(corner.y) + " ";
    }
    const Box water = Box::around(foot, size * 2.2, size);
    canvas.path(shore, water).stroke(kBlack.faded(0.15), 12).stroke(kInk.faded(0.5), 4);
    canvas.fill(Paint::radial(water.moved(0, size / 8), {{0, colour}, {1, colour.darker(0.6)}}));
}

// The five strewn kinds differ just in the function that paints one thing, so a new kind needs
// such a function and a row here.
constexpr Style kStyles[] = {
    {"river", river, "via width"},
    {"ground", ground, "tile patch"},
    {"road", road, "via width winding"},
    {"pad", pad, "slabs"},
    {"fence", fence, "via height"},
    {"pines", strew<pine>, "count height"},
    {"rocks", strew<rock>, "count height"},
    {"grass", strew<tuft>, "count height"},
    {"mushrooms", strew<mushroom>, "count height"},
    {"pools", strew<pool>, "count height"},
};

}  // namespace

std::span<const Style> terrainStyles() {
    return kStyles;
}

}  // namespace tools
