/*
 * Paints layers in list order onto a fresh image, so later ones cover earlier ones. A plain layer
 * goes straight onto the canvas; one with parts or effects is first painted on a coat, an image of
 * its own, which is tinted, blurred and then laid over its halos. The parts of a motif come back
 * through drawLayer or render, so layers can nest.
 */
#include <array>

#include "tools/art/Layer.h"

namespace tools {

namespace {

void drawStyle(Canvas& canvas, Box box, const Layer& layer) {
    const Canvas::Scope scope(canvas);
    // For a point of the drawing the steps run backwards: centre to origin, flip, turn, and back.
    // So a layer turns about its own centre and is mirrored before it is turned.
    canvas.translate(box.centre()).rotate(layer.number("turn", 0)).scale(layer.has("flip") ? -1 : 1, 1);
    canvas.translate(box.centre() * -1);
    layer.style->draw(canvas, box, layer);
}

/// What lies behind a coat: its glow, its shadow and its outline.
void drawHalos(Canvas& canvas, const Image& coat, Point origin, double side, const Layer& layer) {
    if (const auto glow = layer.colourOption("glow")) {
        // A short side of 90 blurs by 10. The second, fainter stencil thickens the haze.
        const Image haze = coat.blurred(static_cast<int>(std::clamp(side / 9, 3.0, 22.0)));
        canvas.stencil(haze, origin, *glow);
        canvas.stencil(haze, origin, glow->faded(0.6));
    }
    if (const double depth = layer.number("shadow", 0); depth > 0) {
        canvas.stencil(coat.blurred(static_cast<int>(depth) + 1), origin + Point(0, depth), kBlack.faded(0.7));
    }
    if (const auto outline = layer.colourOption("outline")) {
        constexpr int kDirections = 8;
        for (int i = 0; i < kDirections; ++i) {
            canvas.stencil(coat, origin + Point::polar(kTurn * i / kDirections, 1.4), *outline);
        }
    }
}

// Effects have to act on the finished layer as one image, not on its separate strokes.
bool needsOwnCoat(const Layer& layer) {
    return !layer.parts.empty() ||
           std::ranges::any_of(std::array{"alpha", "blur", "shadow", "glow", "outline", "tint", "inside", "erase"},
                               [&](const char* option) { return layer.has(option); });
}

void drawLayer(Canvas& canvas, Box picture, const Layer& layer) {
    const Box box = layer.placeIn(picture);
    if (!needsOwnCoat(layer)) return drawStyle(canvas, box, layer);

    // A coat only as large as the layer can reach, so that small things on large maps stay cheap.
    constexpr double kHaloRoom = 32;
    // Half the diagonal covers the box at whatever angle it is turned: 60 by 80 gives 50 + 32 =
    // 82.
    const double reach = Point(box.width, box.height).length() / 2 + kHaloRoom;
    const Box room = canvas.reach();
    const Point origin(std::floor(std::max(room.x, box.centre().x - reach)),
                       std::floor(std::max(room.y, box.centre().y - reach)));
    Image coat(static_cast<int>(std::min(room.right(), box.centre().x + reach) - origin.x),
               static_cast<int>(std::min(room.bottom(), box.centre().y + reach) - origin.y));
    drawStyle(Canvas(coat).translate(origin * -1), box, layer);
    if (const auto tint = layer.colourOption("tint")) coat = coat.tinted(*tint);
    if (layer.has("blur")) coat = coat.blurred(std::max(0, static_cast<int>(layer.number("blur", 0))));

    // These modes are set once the coat is finished, so they govern how halos and coat are laid
    // down, not how the coat is painted.
    const Canvas::Scope scope(canvas);
    if (layer.has("inside")) canvas.keepInside();
    if (layer.has("erase")) canvas.erase();
    drawHalos(canvas, coat, origin, box.shortSide(), layer);
    canvas.draw(coat, origin, layer.number("alpha", 1));
}

void drawMotif(Canvas& canvas, Box box, const Layer& layer) {
    if (!layer.has("detail")) {
        for (const Layer& part : layer.parts) drawLayer(canvas, box, part);
        return;
    }
    // Paints the parts at a scale of their own: detail 200 in a box of 50 by 25 renders 200 by 100
    // and shrinks it fourfold, pen widths included.
    const double width = std::clamp(layer.number("detail", 0), 1.0, 2048.0);
    canvas.draw(render({static_cast<int>(width), static_cast<int>(width * box.height / box.width)}, layer.parts), box);
}

}  // namespace

const Style kMotifStyle{"motif", drawMotif, "detail"};

Image render(Extent size, const std::vector<Layer>& layers) {
    Image image(size.width, size.height);
    Canvas canvas(image);
    const Box picture{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    for (const Layer& layer : layers) drawLayer(canvas, picture, layer);
    return image;
}

}  // namespace tools
