// What the player presses and reads. Faces stay dark enough for white text.
#include "tools/art/styles/Styles.h"

namespace tools {

namespace {

// The short step from 0.46 to 0.54 of the height reads as the edge of a reflection; the slopes
// above and below it are gentler.
Paint enamel(Box box, Colour colour) {
    return Paint::down(
        box,
        {{0, colour.lit(1.08)}, {0.46, colour.darker(0.2)}, {0.54, colour.darker(0.34)}, {1, colour.darker(0.42)}});
}

// Bright on top and dark at the foot, so the ring left visible around a face looks raised.
Paint bezel(Box box, Colour metal = kSteel) {
    return Paint::down(box, {{0, metal.lighter(0.45)}, {0.35, metal}, {1, metal.darker(0.45)}});
}

// Meant for rims: a pale upper edge that turns into a weaker tone of the colour further down.
Paint glint(Box box, Colour colour) {
    return Paint::down(box, colour.lit(1.4).lighter(0.35), colour.lit(1.15).faded(0.55));
}

// The first colour paints the face and the second the metal around it. Sizes follow the short side
// up to a limit: 40 gives a corner cut of 8, and from 55 on it stays at 11.
void button(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kSteel);
    const double cut = std::min(11.0, box.shortSide() / 5);
    const Box body = box.inset(1);
    const Box face = body.inset(std::min(4.0, box.shortSide() / 14));
    // The stroke comes first, so the fill hides its inner half and 1 pixel of ink remains outside.
    // The inset of 1 keeps that pixel within the box.
    canvas.chamfered(body, cut).stroke(kInk, 2).fill(bezel(body, layer.colour(1, kSteel)));
    canvas.chamfered(face, cut * 0.76).stroke(kInk, 2).fill(enamel(face, colour));
    // The wide, faint rim has to come before the narrow glint, which would otherwise lie under it.
    canvas.rim(colour.lit(1.5).faded(0.14), 4).rim(glint(face, colour), 1.2);
}

void round(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kSteel);
    // A square keeps the button circular in an oblong box.
    const Box body = fitted(box, 1, 1).inset(1);
    // The metal ring is 5 wide on a body of 70 and does not get thinner than 2.5 on small ones.
    const Box face = body.inset(std::max(2.5, body.width / 14));
    canvas.ellipse(body).stroke(kInk, 2).fill(bezel(body, layer.colour(1, kSteel)));
    canvas.ellipse(face).stroke(kInk, 2).fill(Paint::down(face, colour, colour.darker(0.6)));
    canvas.rim(glint(face, colour), 1.2);
}

/// With a second colour it is the chosen tab, lit in that colour.
void tab(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kSteel);
    const double cut = std::min(11.0, box.shortSide() / 4);
    // The shape below is taller than the box by the cut, which puts its lower corners outside this
    // clip, so the tab stands on a straight foot. At height 32 the cut is 8 and the lower corners
    // begin at 33.
    canvas.rectangle(box).clip();
    canvas.chamfered({box.x + 1, box.y + 1, box.width - 2, box.height + cut}, cut).stroke(kInk, 2);
    canvas.fill(Paint::down(box, colour.darker(0.1), colour.darker(0.6))).rim(glint(box, colour), 1.2);
    if (layer.colours.size() < 2) return;
    const Colour light = layer.colours[1];
    // The path is still the tab's, so the light, which starts at 0.55 of the height, keeps to its
    // outline.
    canvas.fill(Paint::down(box, {{0.55, light.faded(0)}, {1, light.faded(0.3)}}));
    canvas.rectangle({box.x + 1, box.bottom() - 3, box.width - 2, 3}).fill(light);
}

// An empty trough: the rim is darker above than below, the reverse of a raised bezel, so it looks
// sunken.
void bar(Canvas& canvas, Box box, const Layer& layer) {
    const Colour edge = layer.colour(0, kSteel.lighter(0.15));
    canvas.rounded(box, std::min(4.0, box.height / 3)).fill(Paint::down(box, kInk, kDark));
    canvas.rim(Paint::down(box, edge.darker(0.3), edge), 1.2);
}

void fill(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kToxic.darker(0.35));
    // The margin leaves the trough visible around the filling: margin 2 turns 40 by 12 into 36 by
    // 8.
    const Box body = box.inset(layer.number("margin", 0));
    canvas.rounded(body, std::min(3.0, body.height / 3)).fill(enamel(body, colour.lit(1.15)));
    canvas.rim(glint(body, colour), 1);
}

void badge(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kSteel);
    const Box body = box.inset(1);
    // A radius of half the short side gives round ends, and a circle when the box is square.
    canvas.rounded(body, body.shortSide() / 2).stroke(kInk, 2).fill(Paint::down(body, colour, colour.darker(0.42)));
    canvas.rim(layer.colour(1, colour.lighter(0.5)), 1.3);
}

void medal(Canvas& canvas, Box box, const Layer& layer) {
    const Colour metal = layer.colour(0, kGold);
    const Box square = fitted(box, 1, 1);
    // The ribbon goes first because the medal's face covers its upper part. Path coordinates are
    // hundredths of the square.
    canvas.path("M26 52 L10 90 26 87 35 99 50 66 65 99 74 87 90 90 74 52 Z", square).stroke(kInk, 2);
    const Colour ribbon = layer.colour(1, Colour::hex(0xb8322a));
    canvas.fill(Paint::down(square, ribbon.darker(0.7), ribbon));

    constexpr int kPoints = 32;
    const Box face = Box::around(square.at(0.5, 0.42), square.width * 0.6, square.width * 0.6);
    std::vector<Point> edge;
    for (int i = 0; i < kPoints; ++i) {
        // Radii alternate between 0.4 and 0.36, so 32 points make 16 teeth. The count must be even
        // for the pattern to close. The inner disc has a radius of 0.3 and leaves a ring of metal.
        edge.push_back(face.centre() + Point::polar(kTurn * i / kPoints, square.width * (i % 2 ? 0.36 : 0.4)));
    }
    canvas.polygon(edge).stroke(kInk, 2).fill(bezel(face, metal));
    canvas.ellipse(face).fill(Paint::down(face, metal.darker(0.6), metal.darker(0.3))).rim(metal.lighter(0.5), 1);
}

void ribbon(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kAmber);
    // The dark tails are drawn before the band, which covers their middle and leaves them showing
    // at both sides and below.
    canvas.path("M1 26 L99 26 94 61 99 96 1 96 6 61 Z", box).stroke(kInk, 2).fill(colour.darker(0.58));
    const Box band{box.x + box.width * 0.1, box.y + 1, box.width * 0.8, box.height * 0.78};
    canvas.rectangle(band).stroke(kInk, 2).fill(enamel(band, colour)).rim(glint(band, colour), 1.2);
}

/// Speech, with its tail at the top left.
void bubble(Canvas& canvas, Box box, const Layer& layer) {
    constexpr double kTail = 8;
    const Colour colour = layer.colour(0, kSteel.darker(0.3));
    const Colour edge = layer.colour(1, colour.lighter(0.25));
    const double left = box.x + kTail;
    const double y = box.y + std::min(20.0, box.height / 3);
    canvas.rounded({left, box.y, box.width - kTail, box.height}, 7).fill(colour).rim(edge, 1.2);
    // The tail starts 2 inside the body, so its fill hides the rim there. The line stays open, so
    // no stroke crosses the joint.
    canvas.line({{left + 2, y - 10}, {box.x + 1, y - 8}, {left + 2, y}}).fill(colour).stroke(edge, 1.2);
}

constexpr Style kStyles[] = {
    {"button", button, ""}, {"round", round, ""},     {"tab", tab, ""},
    {"bar", bar, ""},       {"fill", fill, "margin"}, {"badge", badge, ""},
    {"medal", medal, ""},   {"ribbon", ribbon, ""},   {"bubble", bubble, ""},
};

}  // namespace

std::span<const Style> controlStyles() {
    return kStyles;
}

}  // namespace tools
