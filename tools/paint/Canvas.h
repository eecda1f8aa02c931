#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

#include "tools/paint/Image.h"

using cairo_t = struct _cairo;
using cairo_pattern_t = struct _cairo_pattern;

namespace tools {

inline constexpr double kTurn = 2 * std::numbers::pi;

/// In pixels, y down.
struct Point {
    double x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py) : x(px), y(py) {}
    static Point polar(double radians, double length) {
        return {std::cos(radians) * length, std::sin(radians) * length};
    }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    static Box around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    double shortSide() const { return std::min(width, height); }
    Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    Point centre() const { return at(0.5, 0.5); }
    Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
};

/// A colour or a gradient.
class Paint {
public:
    struct Stop {
        double offset;
        Colour colour;
    };
    using Stops = std::initializer_list<Stop>;

    Paint(Colour colour);
    static Paint linear(Point from, Point to, Stops stops);
    static Paint down(Box box, Stops stops) { return linear(box.at(0, 0), box.at(0, 1), stops); }
    static Paint down(Box box, Colour top, Colour bottom) { return down(box, {{0, top}, {1, bottom}}); }
    static Paint across(Box box, Stops stops) { return linear(box.at(0, 0), box.at(1, 0), stops); }
    /// From the centre of the box out to the ellipse that fills it.
    static Paint radial(Box box, Stops stops);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    Paint(cairo_pattern_t* pattern, Stops stops);

    std::shared_ptr<cairo_pattern_t> pattern_;
};

/// Draws on an image: choose a shape, then fill, stroke or clip with it as often as needed.
class Canvas {
public:
    explicit Canvas(const Image& target);

    Canvas& rectangle(Box box);
    Canvas& rounded(Box box, double radius);
    /// A rectangle with its corners cut off.
    Canvas& chamfered(Box box, double cut);
    Canvas& ellipse(Box box);
    Canvas& circle(Point centre, double radius) { return ellipse(Box::around(centre, 2 * radius, 2 * radius)); }
    Canvas& polygon(const std::vector<Point>& corners);
    Canvas& line(const std::vector<Point>& points);
    /// An open curve from the first point to the last, drawn towards those between.
    Canvas& curve(const std::vector<Point>& points);
    /// Path data as in SVG (absolute M, L, Q, C and Z), with 0..100 spanning the box. "O x y r" is a circle,
    /// "B x y..." a blob inside those corners, and "T x y r..." a limb that tapers from joint to joint.
    Canvas& path(std::string_view data, Box box);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    Canvas& dashed(const Paint& paint, double width, double dash, double gap);
    /// Strokes only the inner side of the outline.
    Canvas& rim(const Paint& paint, double width);
    /// Points along the shape's outline, `step` apart.
    std::vector<Point> walk(double step) const;
    /// The bounds of the shape.
    Box bounds() const;
    /// The bounds of where paint can still land.
    Box reach() const;

    void draw(const Image& image, Point topLeft, double opacity = 1);
    void draw(const Image& image, Box box);
    /// Paints one colour through the image's alpha.
    void stencil(const Image& image, Point topLeft, Colour colour);

    /// Clips and transforms made while it lives end with it.
    class Scope {
    public:
        explicit Scope(Canvas& canvas);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Canvas& canvas_;
    };
    Canvas& clip();
    Canvas& translate(Point offset);
    Canvas& rotate(double degreesClockwise);
    Canvas& scale(double x, double y);
    /// From now on, paint sticks only where there is paint already.
    Canvas& keepInside();
    /// From now on, paint rubs out.
    Canvas& erase();

    cairo_t* context() const { return context_.get(); }

private:
    std::shared_ptr<cairo_t> context_;
};

/// The largest box of the given proportions that fits, centred.
Box fitted(Box box, double width, double height);

}  // namespace tools
