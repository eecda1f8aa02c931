/*
 * Wraps cairo in chainable calls that draw on an image. A shape call replaces the current path,
 * and fill, stroke and clip keep it, so one shape can be painted several times. Transforms, clips
 * and operators pile up in the context until the enclosing Scope ends, whereas the path is not
 * part of that saved state and outlives it.
 */
#include "tools/paint/Canvas.h"

#include <cairo.h>

namespace tools {

Paint::Paint(Colour colour) : Paint(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), {}) {}

Paint::Paint(cairo_pattern_t* pattern, Stops stops) : pattern_(pattern, cairo_pattern_destroy) {
    for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

Paint Paint::linear(Point from, Point to, Stops stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::radial(Box box, Stops stops) {
    Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), stops);
    cairo_matrix_t toUnitCircle;
    // The matrix leads from the canvas to the pattern: it moves the centre to the origin, then
    // scales the half sides to 1. For a 200 by 100 box at the origin, (200, 50) becomes (1, 0),
    // where the last stop lies. The minimum of 0.1 avoids a division by zero.
    cairo_matrix_init_scale(&toUnitCircle, 2 / std::max(box.width, 0.1), 2 / std::max(box.height, 0.1));
    cairo_matrix_translate(&toUnitCircle, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(paint.pattern(), &toUnitCircle);
    return paint;
}

Canvas::Canvas(const Image& target) : context_(cairo_create(target.surface()), cairo_destroy) {
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

Canvas& Canvas::rectangle(Box box) {
    return chamfered(box, 0);
}

Canvas& Canvas::rounded(Box box, double radius) {
    // At most half the short side, so a 100 by 40 box with radius 30 gets 20 and ends in half
    // circles. The inner max keeps the limits of clamp in order for a box of negative size.
    radius = std::clamp(radius, 0.0, std::max(box.shortSide() / 2, 0.0));
    const Box inner = box.inset(radius);
    cairo_new_path(context());
    double angle = 0;
    // Angles grow clockwise with y down and start at the right, hence the bottom right corner
    // comes first. Each cairo_arc also draws the straight side from the end of the arc before.
    for (const Point centre : {inner.at(1, 1), inner.at(0, 1), inner.at(0, 0), inner.at(1, 0)}) {
        cairo_arc(context(), centre.x, centre.y, radius, angle, angle + kTurn / 4);
        angle += kTurn / 4;
    }
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::chamfered(Box box, double cut) {
    // Corners take one coordinate from the box and the other from the inset box. A cut of 0 makes
    // them coincide in pairs, which leaves a plain rectangle.
    const Box inner = box.inset(std::max(cut, 0.0));
    return polygon({{inner.x, box.y},
                    {inner.right(), box.y},
                    {box.right(), inner.y},
                    {box.right(), inner.bottom()},
                    {inner.right(), box.bottom()},
                    {inner.x, box.bottom()},
                    {box.x, inner.bottom()},
                    {box.x, inner.y}});
}

Canvas& Canvas::ellipse(Box box) {
    cairo_new_path(context());
    // Scaling by zero would put the context into an error state, so a flat box leaves an empty
    // path.
    if (box.shortSide() <= 0) return *this;
    // Undoes the scaling but keeps the path, so a later stroke has the same width all round.
    const Scope scope(*this);
    translate(box.centre()).scale(box.width / 2, box.height / 2);
    cairo_arc(context(), 0, 0, 1, 0, kTurn);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& corners) {
    cairo_close_path(line(corners).context());
    return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points) {
    cairo_new_path(context());
    // Without a current point, cairo_line_to acts as a move, so the first point needs no special
    // case.
    for (const Point point : points) cairo_line_to(context(), point.x, point.y);
    return *this;
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(context(), paint.pattern());
    cairo_fill_preserve(context());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(context(), paint.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke_preserve(context());
    return *this;
}

Canvas& Canvas::dashed(const Paint& paint, double width, double dash, double gap) {
    const Scope scope(*this);
    const double lengths[] = {dash, gap};
    cairo_set_dash(context(), lengths, 2, 0);
    // Round caps would lengthen each dash by the line width and so eat into the gaps.
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_BUTT);
    return stroke(paint, width);
}

Canvas& Canvas::rim(const Paint& paint, double width) {
    const Scope scope(*this);
    // A stroke is centred on the outline and the clip hides its outer half, so a rim of 3 needs a
    // stroke of 6.
    return clip().stroke(paint, 2 * width);
}

Box Canvas::bounds() const {
    Point from, to;
    cairo_path_extents(context(), &from.x, &from.y, &to.x, &to.y);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Box Canvas::reach() const {
    Point from, to;
    cairo_clip_extents(context(), &from.x, &from.y, &to.x, &to.y);
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void Canvas::draw(const Image& image, Point topLeft, double opacity) {
    cairo_set_source_surface(context(), image.surface(), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(context(), opacity);
}

void Canvas::draw(const Image& image, Box box) {
    const Scope scope(*this);
    translate(box.at(0, 0)).scale(box.width / image.width(), box.height / image.height());
    draw(image, Point());
}

void Canvas::stencil(const Image& image, Point topLeft, Colour colour) {
    // The context takes its own reference to the pattern, so the temporary Paint may end here.
    cairo_set_source(context(), Paint(colour).pattern());
    cairo_mask_surface(context(), image.surface(), topLeft.x, topLeft.y);
}

// Besides clips and transforms, this saves the operator, dashes, line width and source, so
// keepInside and erase end with the scope as well.
Canvas::Scope::Scope(Canvas& canvas) : canvas_(canvas) {
    cairo_save(canvas_.context());
}

Canvas::Scope::~Scope() {
    cairo_restore(canvas_.context());
}

Canvas& Canvas::clip() {
    // A clip intersects with the one in force, so it can only shrink until a Scope ends.
    cairo_clip_preserve(context());
    return *this;
}

Canvas& Canvas::translate(Point offset) {
    cairo_translate(context(), offset.x, offset.y);
    return *this;
}

Canvas& Canvas::rotate(double degreesClockwise) {
    cairo_rotate(context(), degreesClockwise * kTurn / 360);
    return *this;
}

Canvas& Canvas::scale(double x, double y) {
    cairo_scale(context(), x, y);
    return *this;
}

Canvas& Canvas::keepInside() {
    cairo_set_operator(context(), CAIRO_OPERATOR_ATOP);
    return *this;
}

Canvas& Canvas::erase() {
    // The paint's alpha decides how much is removed, and its colour has no effect.
    cairo_set_operator(context(), CAIRO_OPERATOR_DEST_OUT);
    return *this;
}

Box fitted(Box box, double width, double height) {
    // The tighter side decides: 1 by 1 in a 200 by 100 box gives a scale of 100 and a centred
    // square of 100.
    const double scale = std::min(box.width / width, box.height / height);
    return Box::around(box.centre(), width * scale, height * scale);
}

}  // namespace tools
