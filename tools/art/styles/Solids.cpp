// Isometric solids, lit from the left. The ground is a square from -50 to 50 whose diamond spans the box's width and
// touches its bottom; x runs to the lower right, y to the lower left, z up. "on" is the centre of a solid's foot.
#include <array>

#include "tools/art/styles/Styles.h"
#include "tools/paint/Noise.h"

namespace tools {

namespace {

constexpr Colour kEdge = kInk.faded(0.8);
/// A circle on the ground is this much wider than a length along an axis.
constexpr double kRoundness = std::numbers::sqrt2;

// Replaces the defaults from the front: a single number changes just the first value, and numbers
// after the third are ignored.
std::array<double, 3> triple(const Layer& layer, std::string_view option, std::array<double, 3> values) {
    const auto given = layer.numbers(option);
    std::copy_n(given.begin(), std::min(given.size(), values.size()), values.begin());
    return values;
}

/// Projects points that are given relative to a solid's foot.
class View {
public:
    // The ground is 200 units wide on screen, as x - y runs from -100 to 100, and 2 spare units on
    // either side make 204. Its centre lies 52 units above the box's bottom, 50 for the near half
    // and 2 spare. unit_ must stay declared before origin_, which is computed from it.
    View(Box box, const Layer& layer) : unit_(box.width / 204), origin_(box.at(0.5, 1) - Point(0, 52 * unit_)) {
        // Until here origin_ is the ground's centre; projecting the foot through it moves it
        // there, so later points are relative to the foot. Without "on" the foot floats 4 units
        // up.
        const auto [x, y, z] = triple(layer, "on", {0, 0, 4});
        origin_ = (*this)(x, y, z);
    }

    // Screen y grows downwards, hence the minus for z. From the foot, (50, 50, 0) lands 50 units
    // straight below and (50, -50, 0) 100 units to the right.
    Point operator()(double x, double y, double z) const { return origin_ + Point(x - y, (x + y) / 2 - z) * unit_; }
    /// The bounds of a level circle around the solid's axis.
    Box circle(double radius, double z) const {
        // Projected, a circle of radius r reaches r times the root of 2 to either side and half of
        // that up and down. A radius of 12 gives an ellipse of about 34 by 17 units.
        return Box::around((*this)(0, 0, z), 2 * radius * kRoundness * unit_, radius * kRoundness * unit_);
    }
    double pixels(double length) const { return length * unit_; }

private:
    double unit_;
    Point origin_;
};

/// A wall's corners: bottom left, bottom right, top right, top left.
struct Wall {
    std::vector<Point> corners;

    // Blends the four corners: u runs from left to right and v from bottom to top, both from 0 to
    // 1. Details placed this way follow the slant and taper of the wall.
    Point at(double u, double v) const {
        return (corners[0] * (1 - u) + corners[1] * u) * (1 - v) + (corners[3] * (1 - u) + corners[2] * u) * v;
    }
    std::vector<Point> patch(double u, double v, double width, double height) const {
        return {at(u, v), at(u + width, v), at(u + width, v + height), at(u, v + height)};
    }
};

// The polygon has to be set first, because the gradient is fitted to the bounds of the canvas's
// current shape.
void paintFace(Canvas& canvas, const std::vector<Point>& corners, Colour colour) {
    canvas.polygon(corners);
    canvas.fill(Paint::down(canvas.bounds(), colour, colour.darker(0.25))).stroke(kEdge, 1);
}

void paintWall(Canvas& canvas, const Wall& wall, Colour colour, double length, const Layer& layer) {
    paintFace(canvas, wall.corners, colour);
    // A bay takes about 9 units, so a length of 40 has 4. The minimum of 1 keeps the divisions by
    // the number of bays valid on short walls.
    const int bays = std::max(1, static_cast<int>(length / 9));
    const int floors = static_cast<int>(layer.number("floors", 0));
    // Seeded by the length and not by the layer, so the lit windows stay the same from run to run,
    // and two walls of equal length and floors light the same ones.
    Dice dice(static_cast<int>(length));
    for (int bay = 0; bay < bays; ++bay) {
        const double u = 1.0 * bay / bays;
        if (bay > 0) canvas.line({wall.at(u, 0), wall.at(u, 1)}).stroke(kBlack.faded(0.16), 1);
        for (int floor = 0; floor < floors; ++floor) {
            const Colour light = dice.chance(0.75) ? layer.colour(2, kGold) : kInk;
            // A window takes the middle 56% of its bay and starts 42% up its floor. With 4 bays
            // and 3 floors the first one is at u 0.055 and v 0.14, 0.14 wide and 0.1 high.
            canvas.polygon(wall.patch(u + 0.22 / bays, (floor + 0.42) / floors, 0.56 / bays, 0.3 / floors));
            // The wide faint stroke goes down before the fill, which covers its inner half and
            // leaves a glow around the pane.
            canvas.stroke(light.faded(0.22), 3.5).fill(light);
        }
    }
}

// The opening is painted over a larger amber patch, which stays visible as a frame 0.04 of the
// wall wide at the sides and 0.08 high above. Both start at v 0, so the gate has no sill.
void paintGate(Canvas& canvas, const Wall& wall, Colour light) {
    canvas.polygon(wall.patch(0.26, 0, 0.48, 0.74)).fill(kAmber).stroke(kEdge, 1);
    canvas.polygon(wall.patch(0.3, 0, 0.4, 0.66));
    canvas.fill(Paint::down(canvas.bounds(), {{0.3, kInk}, {1, light.darker(0.25)}}));
}

/// Colours: walls, roof, windows. "dim" is the length along x and y, and the height.
void block(Canvas& canvas, Box box, const Layer& layer) {
    const View view(box, layer);
    const auto [length, depth, height] = triple(layer, "dim", {40, 40, 30});
    const double x = length / 2, y = depth / 2, taper = layer.number("taper", 1);
    const Colour wall = layer.colour(0, kSteel);
    const Colour roof = layer.colour(1, wall.lit(1.4));
    // Taper scales the top corners and not the feet: 1 gives upright walls, 0 a point and more
    // than 1 an overhang.
    const Point back = view(-x * taper, -y * taper, height), left = view(-x * taper, y * taper, height);
    const Point front = view(x * taper, y * taper, height), right = view(x * taper, -y * taper, height);

    // The shadow reaches a third of the height, but 9 units at most, so a height of 30 gives 9. It
    // is painted before the walls, which then stand over it.
    const double shadow = std::min(height / 3, 9.0);
    canvas.polygon({view(x, y, 0), view(x + shadow, y - 2, 0), view(x + shadow, -y - 2, 0), view(x, -y, 0)});
    canvas.fill(kBlack.faded(0.28));
    // Just the two walls that face the viewer are painted. This one runs along x and gets the
    // light and the gate; the next runs along y and is darker.
    const Wall lit{{view(-x, y, 0), view(x, y, 0), front, left}};
    paintWall(canvas, lit, wall.lit(1.08), length, layer);
    paintWall(canvas, {{view(x, y, 0), view(x, -y, 0), right, front}}, wall.darker(0.38), depth, layer);
    if (layer.has("gate")) paintGate(canvas, lit, layer.colour(2, kGold));

    // The gable's faces go from far to near: the back slope, the end triangle, then the front
    // slope over both. The ridge runs along x above the middle, and the return skips the flat
    // roof.
    if (const double rise = layer.number("gable", 0); rise > 0) {
        const Wall slope{{left, front, view(x, 0, height + rise), view(-x, 0, height + rise)}};
        paintFace(canvas, {back, right, slope.corners[2], slope.corners[3]}, roof.darker(0.3));
        paintFace(canvas, {front, right, slope.corners[2]}, wall.darker(0.3));
        paintFace(canvas, slope.corners, roof);
        // Seams lie 5 units apart along the slope and leave out both ends: a length of 40 gives
        // seven.
        for (double u = 5 / length; u < 1; u += 5 / length) {
            canvas.line({slope.at(u, 0), slope.at(u, 1)}).stroke(kBlack.faded(0.22), 1);
        }
        return;
    }
    const Wall top{{left, front, right, back}};
    paintFace(canvas, top.corners, roof);
    canvas.polygon(top.patch(0.07, 0.07, 0.86, 0.86)).fill(kBlack.faded(0.14)).stroke(kBlack.faded(0.2), 1);
    canvas.line({left, front, right}).stroke(kWhite.faded(0.3), 1);
}

/// The points of an ellipse from one share of a turn to another, clockwise from its right end.
void addArc(std::vector<Point>& points, Box ellipse, double from, double to) {
    // Both ends are included, which adds 21 points. With y downwards, 0 to 0.5 is the lower half
    // of the ellipse, and a "from" above "to" walks backwards.
    constexpr int kSteps = 20;
    for (int i = 0; i <= kSteps; ++i) {
        const Point unit = Point::polar(kTurn * (from + (to - from) * i / kSteps), 0.5);
        points.push_back(ellipse.at(0.5 + unit.x, 0.5 + unit.y));
    }
}

Paint roundShading(Box box, Colour colour) {
    return Paint::across(box, {{0, colour.darker(0.15)},
                               {0.25, colour.lit(1.2).lighter(0.12)},
                               {0.6, colour.darker(0.25)},
                               {1, colour.darker(0.62)}});
}

/// Colours: wall, lid, bands. "dim" is the radius and the height.
void tank(Canvas& canvas, Box box, const Layer& layer) {
    const View view(box, layer);
    const auto size = triple(layer, "dim", {12, 30, 0});
    const Colour wall = layer.colour(0, kSteel);
    // The radius changes evenly with height: with a taper of 0.5 and a radius of 12 it is 9
    // halfway up and 6 at the top.
    const auto ringAt = [&](double share) {
        return view.circle(size[0] * (1 + (layer.number("taper", 1) - 1) * share), size[1] * share);
    };
    // Follows the near half of the lower ring from right to left and returns along the near half
    // of the upper one, which outlines the visible front of the wall between two heights.
    const auto hoop = [&](double from, double to) -> Canvas& {
        std::vector<Point> outline;
        addArc(outline, ringAt(from), 0, 0.5);
        addArc(outline, ringAt(to), 0.5, 0);
        return canvas.polygon(outline);
    };
    canvas.ellipse(ringAt(0).moved(view.pixels(3), view.pixels(1.5))).fill(kBlack.faded(0.28));
    hoop(0, 1).fill(roundShading(ringAt(0), wall)).stroke(kEdge, 1);
    const int bands = static_cast<int>(layer.number("bands", 0));
    for (int i = 1; i <= bands; ++i) {
        // A band extends 1.8 units to either side of its middle, whatever the height. Shading it
        // across the foot's ring, as the wall is, keeps the highlight in one line.
        const double middle = (i - 0.3) / bands, half = 1.8 / std::max(size[1], 1.0);
        hoop(middle - half, middle + half).fill(roundShading(ringAt(0), layer.colour(2, kAmber)));
    }
    // The wall stops at the near edge of the top ring, so this ellipse must follow to close the
    // far half.
    canvas.ellipse(ringAt(1)).fill(wall.lit(1.35)).stroke(kEdge, 1);
    if (layer.colours.size() < 2) return;
    const Box lid = Box::around(ringAt(1).centre(), ringAt(1).width * 0.8, ringAt(1).height * 0.76);
    canvas.ellipse(lid).fill(Paint::down(lid, layer.colours[1].darker(0.45), layer.colours[1])).stroke(kEdge, 1);
}

/// "dim" is the radius and the height.
void dome(Canvas& canvas, Box box, const Layer& layer) {
    const View view(box, layer);
    const auto size = triple(layer, "dim", {20, 26, 0});
    const Colour colour = layer.colour(0, kToxic);
    const Box foot = view.circle(size[0], 0);
    // The shell is a full ellipse around the foot's centre, twice the dome's height. It is as wide
    // as the foot, so its upper half meets the foot's lower half at both ends without a step.
    const Box shell = Box::around(foot.centre(), foot.width, 2 * view.pixels(size[1]));
    std::vector<Point> outline;
    addArc(outline, foot, 0, 0.5);
    addArc(outline, shell, 0.5, 1);
    const Box light = Box::around(shell.at(0.34, 0.22), shell.width * 1.5, shell.width * 1.5);
    canvas.polygon(outline).stroke(kEdge, 2);
    canvas.fill(Paint::radial(light, {{0, colour.lighter(0.65)}, {0.3, colour}, {1, colour.darker(0.68)}})).clip();
    const int ribs = static_cast<int>(layer.number("ribs", 0));
    for (int i = 0; i < ribs; ++i) {
        // The cosine crowds the ribs towards the sides, as even spacing around a dome looks from
        // the front: three ribs stand at about 0.07, 0.5 and 0.93. They start at the lowest level
        // of the foot, and the clip trims what hangs below its curve.
        const Point base = foot.at(0.5 + std::cos(kTurn / 2 * (i + 0.5) / ribs) / 2, 1);
        canvas.curve({base, {base.x, shell.at(0, 0.14).y}, shell.at(0.5, 0.06)}).stroke(kInk.faded(0.55), 1.4);
    }
}

/// "dim" is the radius, the height and how far the tip leans to the right.
void crystal(Canvas& canvas, Box box, const Layer& layer) {
    const View view(box, layer);
    const auto size = triple(layer, "dim", {8, 40, 0});
    const Colour colour = layer.colour(0, kToxic);
    // Places a point by shares of radius and height; the lean grows with the height, so the foot
    // stays put and the tip moves by the full amount.
    const auto at = [&](double across, double up) {
        return view(0, 0, size[1] * up) + Point(view.pixels(across * size[0] + up * size[2]), 0);
    };
    // The dark silhouette comes first and the two lighter facets cover its left and top, so what
    // remains is the shaded right side. Both facets share the corner at (0.1, 0.66).
    paintFace(canvas, {at(-0.7, 0), at(-1, 0.72), at(0, 1), at(1, 0.72), at(0.7, 0), at(0, -0.06)},
              colour.darker(0.35));
    canvas.polygon({at(-0.7, 0), at(-1, 0.72), at(0.1, 0.66), at(0, -0.06)}).fill(colour);
    canvas.polygon({at(-1, 0.72), at(0, 1), at(0.1, 0.66)}).fill(colour.lighter(0.6));
}

/// "via" is x, y and z of each bend.
void pipe(Canvas& canvas, Box box, const Layer& layer) {
    const View view(box, layer);
    const auto via = layer.numbers("via");
    std::vector<Point> bends;
    // An incomplete last bend is dropped: seven numbers make two bends.
    for (size_t i = 0; i + 2 < via.size(); i += 3) bends.push_back(view(via[i], via[i + 1], via[i + 2]));
    const Colour colour = layer.colour(0, kSteel);
    const double width = view.pixels(layer.number("width", 5));
    // The strokes narrow from edge to body to highlight. The highlight's path is shifted up and
    // left by 15% of the width, towards the light.
    canvas.line(bends).stroke(kEdge, width + 2).stroke(colour.darker(0.3), width);
    canvas.translate(Point(-width, -width) * 0.15).line(bends).stroke(colour.lit(1.2), width * 0.45);
}

constexpr Style kStyles[] = {
    {"block", block, "on dim taper floors gate gable"},
    {"tank", tank, "on dim taper bands"},
    {"dome", dome, "on dim ribs"},
    {"crystal", crystal, "on dim"},
    {"pipe", pipe, "via width"},
};

}  // namespace

std::span<const Style> solidStyles() {
    return kStyles;
}

}  // namespace tools
