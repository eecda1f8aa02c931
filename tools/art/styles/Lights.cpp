// Light and effects. Those with the option t are frames of an animation that runs as t goes from 0 to 1.
#include "tools/art/styles/Styles.h"
#include "tools/paint/Noise.h"

namespace tools {

namespace {

// The building block of the other effects: full colour in the middle, 0.45 of it at 0.4 of the way
// out and nothing at the edge, so spots overlap without visible borders.
void spot(Canvas& canvas, Box box, Colour colour) {
    canvas.ellipse(box).fill(Paint::radial(box, {{0, colour}, {0.4, colour.faded(0.45)}, {1, colour.faded(0)}}));
}

/// A point of the ellipse that fills the box, `reach` of the way out.
Point orbitPoint(Box box, double radians, double reach) {
    // Halved because at() takes fractions of the whole box: angle 0 with reach 1 gives (1, 0.5),
    // the middle of the right side.
    return box.at(0.5 + std::cos(radians) * reach / 2, 0.5 + std::sin(radians) * reach / 2);
}

// A soft halo under a four-pointed star whose sides bend in towards the centre.
void twinkle(Canvas& canvas, Point centre, double size, Colour colour) {
    const Box box = Box::around(centre, size, size);
    spot(canvas, box, colour.faded(0.8));
    canvas.path("M50 0 Q53 47 100 50 Q53 53 50 100 Q47 53 0 50 Q47 47 50 0 Z", box).fill(colour.lighter(0.75));
}

void glow(Canvas& canvas, Box box, const Layer& layer) {
    spot(canvas, box, layer.colour(0, kToxic));
}

void vignette(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kBlack.faded(0.7));
    // At 1.4 times the box, the gradient reaches full colour about at the corners, while the
    // middle of a side gets roughly half.
    const Box reach = Box::around(box.centre(), box.width * 1.4, box.height * 1.4);
    canvas.rectangle(box).fill(Paint::radial(reach, {{0.4, colour.faded(0)}, {1, colour}}));
}

void rays(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kGold);
    // At least 1, since the angles are divided by it.
    const double count = std::max(1.0, layer.number("count", 14));
    const Paint paint = Paint::radial(box, {{0, colour.lighter(0.5)}, {0.4, colour.faded(0.5)}, {1, colour.faded(0)}});
    for (int i = 0; i < count; ++i) {
        // As t goes from 0 to 1 the rays turn by one spacing, so each ends where its neighbour
        // began and the animation loops. With 14 rays the spacing is about 25.7 degrees and a ray
        // takes 0.45 of it.
        const double angle = kTurn * (i + layer.number("t", 0)) / count;
        canvas.polygon({box.centre(), orbitPoint(box, angle, 1), orbitPoint(box, angle + 0.45 * kTurn / count, 1)});
        canvas.fill(paint);
    }
    spot(canvas, box.inset(box.shortSide() / 6), colour.faded(0.7));
}

void sparkle(Canvas& canvas, Box box, const Layer& layer) {
    Dice dice(layer.seed());
    for (int i = 0; i < layer.number("count", 5); ++i) {
        // The inset is half the largest sparkle, give or take a pixel, which keeps the points
        // within the box.
        const Point centre = box.inset(box.shortSide() / 6).at(dice.roll(), dice.roll());
        // The absolute sine repeats after t = 1, and the roll gives each sparkle a phase of its
        // own.
        const double phase = std::abs(std::sin((layer.number("t", 0) + dice.roll()) * kTurn / 2));
        twinkle(canvas, centre, 1 + box.shortSide() / 3 * phase, layer.colour(0, kGold));
    }
}

/// Two comets that chase each other around the box.
void orbit(Canvas& canvas, Box box, const Layer& layer) {
    constexpr int kTail = 26;
    const double size = box.shortSide() / 5;
    for (const double start : {0.0, 0.5}) {
        // Each comet covers half a turn while t runs from 0 to 1 and ends where the other began,
        // so the loop closes.
        const double head = kTurn * (start + layer.number("t", 0) / 2);
        // Runs from the faint end of the tail to the head, so stronger spots lie on top. Strength
        // is 0 at i = 26 and 0.5 at i = 13.
        for (int i = kTail; i > 0; --i) {
            const double strength = 1 - 1.0 * i / kTail;
            const Point centre = orbitPoint(box.inset(size / 2), head - i * 0.07, 1);
            spot(canvas, Box::around(centre, size * strength, size * strength), layer.colour(0, kGold).faded(strength));
        }
        twinkle(canvas, orbitPoint(box.inset(size / 2), head, 1), size, layer.colour(0, kGold));
    }
}

/// Rings that spread and fade.
void pulse(Canvas& canvas, Box box, const Layer& layer) {
    for (const double start : {0.0, 0.5}) {
        // The rings are half a cycle apart. At t = 0.25 their ages are 0.25 and 0.75, their widths
        // 0.475 and 0.825 of the box. A ring has faded out by the time it wraps back to the small
        // size.
        const double age = std::fmod(start + layer.number("t", 0), 1);
        const Colour colour = layer.colour(0, kToxic).faded(1 - age * age);
        const Box wave = Box::around(box.centre(), box.width * (0.3 + 0.7 * age), box.height * (0.3 + 0.7 * age));
        canvas.ellipse(wave).fill(Paint::radial(wave, {{0.6, colour.faded(0)}, {0.92, colour}, {1, colour.faded(0)}}));
    }
}

void burst(Canvas& canvas, Box box, const Layer& layer) {
    const double t = layer.number("t", 0.4);
    // The root makes the cloud spread fast and then slow: t = 0.25 already gives 0.625 of the box.
    // The colour holds until t = 0.5 and is gone at 1.
    const double spread = 0.25 + 0.75 * std::sqrt(t);
    const Colour colour = layer.colour(0, kAmber).faded(std::min(1.0, 2 * (1 - t)));
    const Box cloud = Box::around(box.centre(), box.width * spread, box.height * spread);
    spot(canvas, cloud, colour);
    Dice dice(layer.seed());
    for (int i = 0; i < layer.number("count", 22); ++i) {
        const double angle = dice.roll(0, kTurn);
        const double reach = dice.roll(0.55, 0.95);
        // The inner tip moves from the centre to 0.7 of the reach as t grows, so the shards leave
        // the middle and shorten.
        canvas.polygon({orbitPoint(cloud, angle, reach), orbitPoint(cloud, angle - 0.1, reach * (0.3 + 0.5 * t)),
                        orbitPoint(cloud, angle, reach * t * 0.7),
                        orbitPoint(cloud, angle + 0.1, reach * (0.3 + 0.5 * t))});
        canvas.fill(colour.lighter(dice.roll(0, 0.6)));
    }
    // The white flash fades faster than the cloud: at t = 0.5 it is down to 0.25.
    spot(canvas, cloud.inset(cloud.shortSide() / 4), kWhite.faded((1 - t) * (1 - t)));
}

/// Three claw marks that rip downwards.
void slash(Canvas& canvas, Box box, const Layer& layer) {
    const double t = layer.number("t", 0.5);
    const Colour colour = layer.colour(0, kGold).faded(std::min(1.0, 2.4 * (1 - t)));
    // The marks grow out of the point where the claws bite in, so that no frame shows a straight cut.
    const double reach = std::min(1.0, 0.25 + 2.2 * t);
    for (const double offset : {-0.14, 0.0, 0.14}) {
        const Box whole = box.moved(box.width * offset, box.height * offset * 0.4);
        const Point bite = whole.at(0.24, 0.12);
        // Scales the box about the bite, which is also where the path starts (24 12), so that
        // point stays put. Full size comes at t = 0.34, before the fading starts at about 0.58.
        const Box mark{bite.x - 0.24 * whole.width * reach, bite.y - 0.12 * whole.height * reach, whole.width * reach,
                       whole.height * reach};
        canvas.path("M24 12 Q84 34 70 88 Q66 42 24 12 Z", mark);
        // Wide and faint, then narrow and stronger: the two strokes make a glow around the bright
        // mark.
        canvas.stroke(colour.faded(0.2), 9).stroke(colour.faded(0.6), 3).fill(colour.lighter(0.8));
    }
}

/// Puffs that rise, swell and thin out.
void smoke(Canvas& canvas, Box box, const Layer& layer) {
    const double count = layer.number("count", 12);
    Dice dice(layer.seed());
    for (int i = 0; i < count; ++i) {
        // Puffs are spaced evenly over the cycle, 1/12 apart for 12. At t = 1 the ages are those
        // of t = 0, so the smoke loops. As count is a double, i / count keeps its fraction.
        const double age = std::fmod(i / count + layer.number("t", 0), 1);
        const double size = box.shortSide() * (0.25 + 0.5 * age);
        // The sideways drift grows with age, so the puffs leave from one place at the bottom and
        // spread as they climb.
        const Point centre = box.inset(size / 2).at(0.5 + dice.roll(-0.5, 0.5) * age, 1 - age);
        spot(canvas, Box::around(centre, size, size), layer.colour(0, kSteel.lighter(0.5)).faded(1 - age));
    }
}

// The third field names the options that the function reads.
constexpr Style kStyles[] = {
    {"glow", glow, ""},          {"vignette", vignette, ""},
    {"rays", rays, "t count"},   {"sparkle", sparkle, "t count"},
    {"orbit", orbit, "t"},       {"pulse", pulse, "t"},
    {"burst", burst, "t count"}, {"slash", slash, "t"},
    {"smoke", smoke, "t count"},
};

}  // namespace

std::span<const Style> lightStyles() {
    return kStyles;
}

}  // namespace tools
