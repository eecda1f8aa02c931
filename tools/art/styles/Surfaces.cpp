// What things stand on. Detail stays within a third of each side and 24 pixels, so that these stretch as nine-slices.
#include "tools/art/styles/Styles.h"

namespace tools {

namespace {

/// Calls `draw` once for each corner, mirrored so that it always draws a top-left corner at the origin.
void inCorners(Canvas& canvas, Box box, const std::function<void()>& draw) {
    // A corner share of 0 gives a scale of 1 and a share of 1 gives -1, so at the right edge a
    // step to the right in "draw" goes left, into the box. The scope undoes the move and the
    // mirroring before the next corner.
    for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
        const Canvas::Scope scope(canvas);
        canvas.translate(box.at(corner.x, corner.y)).scale(1 - 2 * corner.x, 1 - 2 * corner.y);
        draw();
    }
}

void panel(Canvas& canvas, Box box, const Layer& layer) {
    const Colour metal = layer.colour(0, kSteel);
    const Colour accent = layer.colour(1, kToxic);
    // Details have their full size from a short side of 72 upwards and shrink in proportion below
    // it: 36 halves them, so the face is inset by 3.5.
    const double unit = std::min(1.0, box.shortSide() / 72);
    const Box face = box.inset(7 * unit);

    canvas.chamfered(box, 15 * unit).fill(Paint::down(box, metal.lighter(0.12), metal.darker(0.4))).rim(kInk, 1);
    canvas.chamfered(box.inset(1), 14.5 * unit).rim(Paint::down(box, kWhite.faded(0.35), kWhite.faded(0.08)), 1);
    // Stroked before it is filled, so the fill hides the inner half of the line.
    canvas.chamfered(face, 11.5 * unit).stroke(kInk, 2.5);
    canvas.fill(Paint::down(face, metal.darker(0.5), metal.darker(0.74)));
    // The rims overlap, so their faint black adds up towards the edge and reads as a soft inner
    // shadow.
    for (const double depth : {12.0, 8.0, 5.0, 2.0}) canvas.rim(kBlack.faded(0.07), depth * unit);
    canvas.rim(accent.faded(0.16), 1);
    inCorners(canvas, box, [&] {
        // The bracket is laid out for a full-size panel, and the extra scale keeps it in step with
        // the chamfer on small ones. The three strokes put a glow and then the bright line on a
        // dark base.
        canvas.scale(unit, unit).line({{3.5, 21}, {3.5, 16.5}, {16.5, 3.5}, {21, 3.5}});
        canvas.stroke(kInk.faded(0.7), 5).stroke(accent.faded(0.25), 4).stroke(accent, 2);
    });
}

void card(Canvas& canvas, Box box, const Layer& layer) {
    const Colour metal = layer.colour(0, kSteel);
    const Colour edge = layer.colour(1, metal.lighter(0.2));
    // The cut is 8 from a short side of 40 upwards and a fifth of the side below that, so small
    // cards keep straight edges between their corners.
    const double cut = std::min(8.0, box.shortSide() / 5);
    canvas.chamfered(box, cut).fill(Paint::down(box, metal.darker(0.25), metal.darker(0.58))).rim(kInk, 1);
    canvas.chamfered(box.inset(1), cut - 0.5).rim(Paint::down(box, edge, edge.faded(0.4)), 1.5);
}

void inset(Canvas& canvas, Box box, const Layer& layer) {
    canvas.rounded(box, layer.number("radius", 5)).fill(layer.colour(0, kInk.faded(0.62)));
    // Follows the same rounded shape as the fill. The shading is 4 wide at most and a sixth of a
    // small box, so a height of 12 gets 2.
    canvas.rim(kBlack.faded(0.18), std::min(4.0, box.shortSide() / 6));
    const Colour edge = layer.colour(1, kSteel.lighter(0.1));
    canvas.rim(Paint::down(box, edge.faded(0.55), edge.faded(0.95)), 1);
}

void row(Canvas& canvas, Box box, const Layer& layer) {
    const Colour metal = layer.colour(0, kSteel);
    canvas.rounded(box, 4).fill(Paint::down(box, metal.darker(0.28), metal.darker(0.52))).rim(kInk.faded(0.9), 1);
    canvas.rounded(box.inset(1), 3).rim(Paint::down(box, metal.lighter(0.4).faded(0.5), metal.faded(0.3)), 1);
    // The marker at the left appears just when a second colour is given; there is no default for
    // it. Testing the size first also keeps the index valid.
    if (layer.colours.size() > 1) canvas.rectangle({box.x + 2, box.y + 3, 3, box.height - 6}).fill(layer.colours[1]);
}

/// A heading's band, which fades out at both ends.
void strip(Canvas& canvas, Box box, const Layer& layer) {
    // Shared by the band and both its rules, so that they vanish at the same places.
    const auto fading = [&](Colour colour) {
        return Paint::across(box, {{0, colour.faded(0)}, {0.15, colour}, {0.85, colour}, {1, colour.faded(0)}});
    };
    canvas.rectangle(box).fill(fading(layer.colour(0, kInk.faded(0.8))));
    // The lower rule starts one unit above the bottom so that it lies inside the box.
    for (const double y : {box.y, box.bottom() - 1}) {
        canvas.rectangle({box.x, y, box.width, 1}).fill(fading(layer.colour(1, kToxic).faded(0.55)));
    }
}

/// A girder across the top of a screen.
void beam(Canvas& canvas, Box box, const Layer& layer) {
    const Colour metal = layer.colour(0, kSteel);
    // The last 6 units of the box are left for the shadow below the girder. The shadow is painted
    // over the whole box first and the body then covers the rest. In a box 60 high it fades from
    // 48 to 60 and shows from 54, where it is at half strength.
    const Box body{box.x, box.y, box.width, box.height - 6};
    canvas.rectangle(box).fill(Paint::down(box, {{0.8, kBlack}, {1, kBlack.faded(0)}}));
    canvas.rectangle(body).fill(
        Paint::down(body, {{0, metal.darker(0.1)}, {0.12, metal.darker(0.38)}, {1, metal.darker(0.72)}}));
    canvas.rectangle({box.x, body.bottom() - 6, box.width, 6}).fill(metal.darker(0.15)).rim(kInk, 1);
    const Colour accent = layer.colour(1, kToxic);
    // The accent is 2 high in the middle of the 6 high lip, with 2 units of metal above and below.
    canvas.rectangle({box.x, body.bottom() - 4, box.width, 2});
    canvas.fill(Paint::across(box, {{0, accent.faded(0.1)}, {0.5, accent}, {1, accent.faded(0.1)}}));
}

void slot(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kSteel);
    const double cut = std::min(9.0, box.shortSide() / 8);
    // The border is 4 wide from a short side of 56 upwards and thinner below: 28 gives 2.
    const Box well = box.inset(std::min(4.0, box.shortSide() / 14));
    canvas.chamfered(box, cut).fill(Paint::down(box, colour.lighter(0.38), colour.darker(0.25))).rim(kInk, 1);
    canvas.chamfered(well, cut * 0.72);
    // The gradient spans more than the box, by a sixth of the short side all round, so the well is
    // not yet at its darkest where its sides are nearest to the centre.
    canvas.fill(Paint::radial(box.inset(-box.shortSide() / 6), {{0, colour.darker(0.3)}, {1, colour.darker(0.88)}}));
    canvas.rim(kInk.faded(0.8), 1);
}

void frame(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kToxic);
    const double width = layer.number("width", 2);
    canvas.rounded(box, layer.number("radius", 6));
    // Wide faint rims under the sharp one add up to a glow: a width of 2 is preceded by rims of 9,
    // 6 and 4.
    for (const double spread : {7.0, 4.0, 2.0}) canvas.rim(colour.faded(0.12), width + spread);
    canvas.rim(colour, width);
}

void brackets(Canvas& canvas, Box box, const Layer& layer) {
    // At a quarter of the short side, two arms on one edge leave at least half of it open between
    // them.
    const double arm = std::min(20.0, box.shortSide() / 4);
    inCorners(canvas, box, [&] {
        canvas.line({{3, arm}, {3, 3}, {arm, 3}}).stroke(kInk, 5.5).stroke(layer.colour(0, kToxic), 3);
    });
}

void rivets(Canvas& canvas, Box box, const Layer& layer) {
    const Colour metal = layer.colour(0, kSteel);
    // The margin runs from both edges to the rivet's centre, so 12 puts the head between 9 and 15.
    // These are corner coordinates, which inCorners mirrors.
    const Box head = Box::around({layer.number("margin", 12), layer.number("margin", 12)}, 6, 6);
    inCorners(canvas, box, [&] {
        canvas.ellipse(head).fill(Paint::down(head, metal.lighter(0.5), metal.darker(0.2))).stroke(kInk, 1);
    });
}

void line(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kSteel.lighter(0.35));
    const Paint::Stops stops{{0, colour.faded(0)}, {0.2, colour}, {0.8, colour}, {1, colour.faded(0)}};
    // The box's shape picks the direction: taller than wide gives an upright line, and a square
    // gives a level one. The line is centred and at most 2 thick.
    if (box.width < box.height) {
        canvas.rectangle(Box::around(box.centre(), std::min(2.0, box.width), box.height)).fill(Paint::down(box, stops));
    } else {
        canvas.rectangle(Box::around(box.centre(), box.width, std::min(2.0, box.height)));
        canvas.fill(Paint::across(box, stops));
    }
}

void hazard(Canvas& canvas, Box box, const Layer& layer) {
    // The lower limit keeps the loop moving when the option is zero or negative.
    const double step = std::max(4.0, layer.number("step", 14));
    canvas.rectangle(box).clip().fill(layer.colour(1, kInk));
    // A stripe leans right by the box's height, so the first starts that far to the left, where
    // its top just meets the left edge. A step of 14 gives stripes 14 wide with gaps of 14. The
    // clip set above trims those that stick out.
    for (double x = box.x - box.height; x < box.right(); x += 2 * step) {
        const double top = x + box.height;
        canvas.polygon({{x, box.bottom()}, {top, box.y}, {top + step, box.y}, {x + step, box.bottom()}});
        canvas.fill(layer.colour(0, kAmber));
    }
}

void grid(Canvas& canvas, Box box, const Layer& layer) {
    // Lines start one step in, so none lies on the left or top edge: a width of 100 and a step of
    // 24 gives 24, 48, 72 and 96.
    const double step = std::max(4.0, layer.number("step", 24));
    const Paint paint = layer.colour(0, kToxic.faded(0.08));
    for (double x = box.x + step; x < box.right(); x += step) canvas.rectangle({x, box.y, 1, box.height}).fill(paint);
    for (double y = box.y + step; y < box.bottom(); y += step) canvas.rectangle({box.x, y, box.width, 1}).fill(paint);
}

// Without a second colour both ends are the same and the paint is flat. For "across" its presence
// is what counts.
Paint gradientOf(const Layer& layer, Box box) {
    const Colour first = layer.colour(0, kDark);
    const Colour second = layer.colour(1, first);
    return layer.has("across") ? Paint::across(box, {{0, first}, {1, second}}) : Paint::down(box, first, second);
}

void rect(Canvas& canvas, Box box, const Layer& layer) {
    canvas.rounded(box, layer.number("radius", 0)).fill(gradientOf(layer, box));
}

void disc(Canvas& canvas, Box box, const Layer& layer) {
    canvas.ellipse(box).fill(gradientOf(layer, box));
}

void ring(Canvas& canvas, Box box, const Layer& layer) {
    const double width = layer.number("width", 3);
    const double dash = layer.number("dash", 0);
    // Moving the path in by half the width keeps the outer edge of the stroke within the box.
    canvas.ellipse(box.inset(width / 2));
    dash > 0 ? canvas.dashed(gradientOf(layer, box), width, dash, dash / 2)
             : canvas.stroke(gradientOf(layer, box), width);
}

// The third column names the options a style reads, including those read through helpers: "across"
// is read in gradientOf.
constexpr Style kStyles[] = {
    {"panel", panel, ""},       {"card", card, ""},
    {"inset", inset, "radius"}, {"row", row, ""},
    {"strip", strip, ""},       {"beam", beam, ""},
    {"slot", slot, ""},         {"frame", frame, "width radius"},
    {"brackets", brackets, ""}, {"rivets", rivets, "margin"},
    {"line", line, ""},         {"hazard", hazard, "step"},
    {"grid", grid, "step"},     {"rect", rect, "radius across"},
    {"disc", disc, "across"},   {"ring", ring, "width dash across"},
};

}  // namespace

std::span<const Style> surfaceStyles() {
    return kStyles;
}

}  // namespace tools
