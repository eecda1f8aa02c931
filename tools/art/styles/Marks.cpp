// What pictures say: emoji, lettering, symbols and free shapes.
#include "tools/art/styles/Styles.h"
#include "tools/paint/Lettering.h"

namespace tools {

namespace {

struct Symbol {
    std::string_view path;
    /// The width of the pen in hundredths of the box; 0 fills the path.
    double pen = 0;
};

// Coordinates run from 0 to 100 across the box. Entries without a second value keep pen 0 and are
// filled. A line one unit long, as in "info" and "alert", becomes a dot about as wide as the pen.
const std::map<std::string_view, Symbol> kSymbols{
    {"cross", {"M18 18 L82 82 M82 18 L18 82", 20}},
    {"plus", {"M50 14 L50 86 M14 50 L86 50", 20}},
    {"minus", {"M14 50 L86 50", 20}},
    {"check", {"M14 54 L39 79 L86 22", 19}},
    {"chevron", {"M34 14 L70 50 L34 86", 19}},
    {"forward", {"M6 16 L50 50 6 84 Z M50 16 L94 50 50 84 Z"}},
    {"play", {"M22 8 L90 50 22 92 Z"}},
    {"arrow", {"M6 34 L48 34 48 8 95 50 48 92 48 66 6 66 Z"}},
    {"back", {"M38 14 L14 38 38 62 M18 38 L60 38 C94 38 94 86 60 86 L40 86", 15}},
    {"refresh", {"M82 62 C72 98 16 92 16 50 C16 14 62 4 82 34 M86 12 L84 36 60 36", 13}},
    {"info", {"M50 46 L50 86 M50 15 L50 16", 20}},
    {"alert", {"M50 14 L50 56 M50 85 L50 86", 20}},
    {"menu", {"M14 22 L86 22 M14 50 L86 50 M14 78 L86 78", 14}},
    {"search", {"O42 42 28 M64 64 L88 88", 13}},
    {"aim", {"O50 50 30 M50 6 L50 32 M50 68 L50 94 M6 50 L32 50 M68 50 L94 50", 9}},
    {"clock", {"O50 50 40 M50 26 L50 52 68 62", 11}},
    {"star", {"M50 5 L63 35 96 38 71 60 79 93 50 76 21 93 29 60 4 38 37 35 Z"}},
    {"spark", {"M50 2 Q55 45 98 50 Q55 55 50 98 Q45 55 2 50 Q45 45 50 2 Z"}},
    {"diamond", {"M50 4 L96 50 50 96 4 50 Z"}},
    {"hexagon", {"M50 3 L92 26 92 74 50 97 8 74 8 26 Z"}},
    {"shield", {"M50 4 Q68 16 90 16 C92 58 80 82 50 97 C20 82 8 58 10 16 Q32 16 50 4 Z"}},
    {"heart", {"M50 92 C-22 44 18 -14 50 27 C82 -14 122 44 50 92 Z"}},
    {"bolt", {"M62 3 L16 57 45 57 36 97 84 40 54 40 Z"}},
    {"drop", {"M50 4 C62 30 82 44 82 66 C82 106 18 106 18 66 C18 44 38 30 50 4 Z"}},
    {"pin", {"M50 97 C38 72 18 56 18 35 C18 -7 82 -7 82 35 C82 56 62 72 50 97 Z"}},
    {"flag", {"M14 4 L23 4 23 10 Q40 2 56 12 Q72 20 90 12 L90 56 Q72 64 56 56 Q40 46 23 54 L23 96 14 96 Z"}},
    {"crown", {"M12 84 L4 24 30 48 50 12 70 48 96 24 88 84 Z"}},
    {"mail", {"M10 22 L90 22 90 78 10 78 Z M10 24 L50 56 90 24", 9}},
    {"person", {"O50 28 22 M10 95 C10 42 90 42 90 95 Z"}},
    {"bin", {"M14 14 L38 14 41 5 59 5 62 14 86 14 86 26 14 26 Z M21 33 L79 33 73 96 27 96 Z"}},
    {"share", {"O74 20 8 O24 50 8 O74 80 8 M66 25 L32 45 M32 55 L66 75", 13}},
    {"pencil", {"M6 94 L13 66 60 19 81 40 34 87 Z M66 13 L76 3 97 24 87 34 Z"}},
};

/// Bright above and deep below, like stamped metal.
Paint stamped(Box box, const Layer& layer, Colour fallback) {
    const Colour colour = layer.colour(0, fallback);
    // Two colours are taken as they are; from a single one the light and dark ends are derived.
    if (layer.colours.size() > 1) return Paint::down(box, colour, layer.colours[1]);
    return Paint::down(box, {{0, colour.lighter(0.4)}, {0.5, colour}, {1, colour.darker(0.22)}});
}

void glyph(Canvas& canvas, Box box, const Layer& layer) {
    const Image emoji = emojiImage(layer.subject);
    // Fitting by the image's own proportions keeps the emoji from being stretched.
    canvas.draw(emoji, fitted(box, emoji.width(), emoji.height()));
}

void text(Canvas& canvas, Box box, const Layer& layer) {
    // By default the edge grows with the height: 28 gives 2, and from 56 on it stays at 4.
    // Insetting the box by it leaves room for the outline.
    const double edge = layer.number("edge", std::clamp(box.height / 14, 1.0, 4.0));
    traceText(canvas, layer.subject, box.inset(edge), layer.has("baseline") ? Fit::Line : Fit::Ink);
    // The stroke is twice the edge because the fill covers its inner half. The paint spans the
    // traced letters rather than the box, so they show the full gradient even when they fill just
    // part of it.
    canvas.stroke(kInk, 2 * edge).fill(stamped(canvas.bounds(), layer, kWhite));
}

void symbol(Canvas& canvas, Box box, const Layer& layer) {
    // at() throws for an unknown name; the check beside "symbol" in kStyles tells which names
    // exist.
    const Symbol& shape = kSymbols.at(layer.subject);
    const double edge = layer.number("edge", std::clamp(box.shortSide() / 26, 1.0, 2.5));
    const Box square = fitted(box, 1, 1).inset(edge);
    // Pen widths scale with the square: 20 on a square of 50 draws 10 wide.
    const double pen = shape.pen * square.width / 100;
    // Lit from above however it is turned.
    const Point down = Point::polar(kTurn * (90 - layer.number("turn", 0)) / 360, square.width / 2);
    const Colour colour = layer.colour(0, kWhite);
    // The canvas is already turned when a style draws, so the light direction is turned back. At
    // turn 90 it points along x, which shows as downwards on the picture.
    const Paint paint = Paint::linear(square.centre() - down, square.centre() + down,
                                      {{0, colour.lighter(0.35)}, {1, layer.colour(1, colour.darker(0.22))}});
    // One width serves both kinds: a pen of 10 with edge 2 is inked 14 wide, 2 on each side, while
    // a filled path gets 4, of which the fill hides the inner half. With edge 0 the ink is faded
    // to nothing.
    canvas.path(shape.path, square).stroke(kInk.faded(edge > 0 ? 0.9 : 0), pen + 2 * edge);
    pen > 0 ? canvas.stroke(paint, pen) : canvas.fill(paint).rim(kWhite.faded(0.25), 1);
}

/// A filled path, inked and modelled by light from the upper left.
void shape(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kSteel);
    // Taken from the path itself, which need not fill the box, so the gradient further down spans
    // what is really drawn.
    const Box bounds = canvas.path(layer.subject, box).bounds();
    // The clip has to follow the stroke, or it would cut off the outer half of the ink. It then
    // keeps the shifted body from spilling over the outline at the lower right.
    canvas.stroke(kInk, 2 * layer.number("edge", 1.3)).fill(colour.lit(1.25).lighter(0.2)).clip();
    // The body, a little lower than the outline, leaves a rim of light.
    canvas.path(layer.subject, box.moved(0.8, 1.6));
    canvas.fill(Paint::linear(bounds.at(0.3, 0), bounds.at(0.7, 1),
                              {{0, colour.lit(1.1)}, {0.45, colour}, {1, layer.colour(1, colour.darker(0.5))}}));
}

/// A filled path with no modelling.
void flat(Canvas& canvas, Box box, const Layer& layer) {
    const Colour colour = layer.colour(0, kInk);
    canvas.path(layer.subject, box);
    // With one colour both ends are equal and the area is even; a second one makes a gradient down
    // the path's bounds.
    canvas.fill(Paint::down(canvas.bounds(), colour, layer.colour(1, colour)));
}

void pen(Canvas& canvas, Box box, const Layer& layer) {
    const double width = layer.number("width", 2);
    canvas.path(layer.subject, box);
    // The ink goes underneath and shows by the edge on both sides: width 2 with edge 1 is inked 4
    // wide.
    if (layer.has("edge")) canvas.stroke(kInk, width + 2 * layer.number("edge", 0));
    canvas.stroke(layer.colour(0, kInk), width);
}

// The styles marked "*" are those that read the layer's subject: an emoji, a text, a symbol's name
// or a path. The function beside "symbol" accepts just the names in kSymbols, which the lookup in
// symbol() relies on.
constexpr Style kStyles[] = {
    {"glyph", glyph, "*"},
    {"text", text, "* edge baseline"},
    {"symbol", symbol, "* edge", [](std::string_view name) { return kSymbols.contains(name); }},
    {"shape", shape, "* edge"},
    {"flat", flat, "*"},
    {"pen", pen, "* width edge"},
};

}  // namespace

std::span<const Style> markStyles() {
    return kStyles;
}

}  // namespace tools
