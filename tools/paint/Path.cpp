// The canvas's curves and path data.
#include <cairo.h>

#include <cstdlib>
#include <string>

#include "tools/paint/Canvas.h"

namespace tools {

namespace {

struct Command {
    char letter;
    std::vector<double> numbers;

    std::vector<Point> points() const {
        std::vector<Point> result;
        // Numbers pair up as x and y; an odd one at the end is dropped.
        for (size_t i = 0; i + 1 < numbers.size(); i += 2) result.emplace_back(numbers[i], numbers[i + 1]);
        return result;
    }
};

// A capital letter opens a command and the numbers after it are its arguments: "M10,20 L30 40"
// gives M with 10 and 20, then L with 30 and 40. Numbers before the first letter are dropped.
std::vector<Command> parseCommands(const std::string& data) {
    std::vector<Command> commands;
    for (const char* next = data.c_str(); *next;) {
        char* end = nullptr;
        const double number = std::strtod(next, &end);
        // No number starts here. Stepping over one character, be it a letter, a comma or a space,
        // keeps the loop moving.
        if (end == next) {
            if (std::isupper(*next)) commands.push_back({*next, {}});
            ++next;
        } else {
            if (!commands.empty()) commands.back().numbers.push_back(number);
            next = end;
        }
    }
    return commands;
}

// Draws a quadratic curve as the cubic one that cairo offers, whose control points lie two thirds
// of the way from either end to the single control. From 0 to 60 with the control at 30, they are
// at 20 and 40.
void bendTo(cairo_t* context, Point control, Point end) {
    Point start;
    cairo_get_current_point(context, &start.x, &start.y);
    const Point first = (start + control * 2) * (1.0 / 3);
    const Point second = (end + control * 2) * (1.0 / 3);
    cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
}

// The corners only pull the outline, which passes through the middle of each side. For a square
// from 0 to 100 listed from its top left corner clockwise, it starts at (0, 50).
void addBlob(cairo_t* context, const std::vector<Point>& corners) {
    if (corners.empty()) return;
    const Point start = (corners.back() + corners.front()) * 0.5;
    cairo_move_to(context, start.x, start.y);
    for (size_t i = 0; i < corners.size(); ++i) {
        bendTo(context, corners[i], (corners[i] + corners[(i + 1) % corners.size()]) * 0.5);
    }
    cairo_close_path(context);
}

/// A capsule from each joint to the next; `n` is x, y and radius of each.
void addLimb(cairo_t* context, const std::vector<double>& n) {
    // Neighbouring capsules share a joint, hence steps of three while reading six: nine numbers
    // make two capsules, and a single joint draws nothing.
    for (size_t i = 0; i + 5 < n.size(); i += 3) {
        const double heading = std::atan2(n[i + 4] - n[i + 1], n[i + 3] - n[i]);
        cairo_new_sub_path(context);
        // The half circle behind the first joint, then the one ahead of the second. Cairo joins
        // the two arcs with a straight line, and closing the path adds the other side.
        cairo_arc(context, n[i], n[i + 1], n[i + 2], heading + kTurn / 4, heading + 3 * kTurn / 4);
        cairo_arc(context, n[i + 3], n[i + 4], n[i + 5], heading - kTurn / 4, heading + kTurn / 4);
        cairo_close_path(context);
    }
}

void addCommand(cairo_t* context, const Command& command) {
    const std::vector<double>& n = command.numbers;
    const std::vector<Point> points = command.points();
    switch (command.letter) {
        // With no current point, the first line only moves the pen; further points of an M are
        // joined by lines.
        case 'M': cairo_new_sub_path(context); [[fallthrough]];
        case 'L':
            for (const Point point : points) cairo_line_to(context, point.x, point.y);
            break;
        case 'Q':
            for (size_t i = 0; i + 1 < points.size(); i += 2) bendTo(context, points[i], points[i + 1]);
            break;
        case 'C':
            if (n.size() == 6) cairo_curve_to(context, n[0], n[1], n[2], n[3], n[4], n[5]);
            break;
        case 'O':
            // Without a new sub-path, cairo would draw a line from the current point to the
            // circle.
            cairo_new_sub_path(context);
            if (n.size() == 3) cairo_arc(context, n[0], n[1], n[2], 0, kTurn);
            break;
        case 'B': return addBlob(context, points);
        case 'T': return addLimb(context, n);
        default: return cairo_close_path(context);
    }
}

}  // namespace

// The inner points are controls, and the curve passes through the midpoints between them. Four
// points make two bends: round the second to the middle of the second and third, then round the
// third to the last.
Canvas& Canvas::curve(const std::vector<Point>& points) {
    if (points.size() < 3) return line(points);
    line({points.front()});
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        bendTo(context(), points[i], i + 2 == points.size() ? points.back() : (points[i] + points[i + 1]) * 0.5);
    }
    return *this;
}

std::vector<Point> Canvas::walk(double step) const {
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> flat(cairo_copy_path_flat(context()),
                                                                      cairo_path_destroy);
    std::vector<Point> points;
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
        // A closing entry has no point, so the one after it is not its own.
        if (flat->data[i].header.type == CAIRO_PATH_CLOSE_PATH) continue;
        const Point corner(flat->data[i + 1].point.x, flat->data[i + 1].point.y);
        if (points.empty()) points.push_back(corner);
        // Distance is measured straight from the last point kept, and what is left over carries
        // into the next segment. A line from 0 to 25 with a step of 10 gives 0, 10 and 20. The
        // step must be above zero, or the loop would not end.
        for (Point ahead; (ahead = corner - points.back()).length() >= step;) {
            points.push_back(points.back() + ahead * (step / ahead.length()));
        }
    }
    return points;
}

Canvas& Canvas::path(std::string_view data, Box box) {
    cairo_new_path(context());
    const Scope scope(*this);
    // Path data counts in hundredths of the box: in a box 400 wide, an x of 25 lies 100 from its
    // left edge.
    translate(box.at(0, 0)).scale(box.width / 100, box.height / 100);
    for (const Command& command : parseCommands(std::string(data))) addCommand(context(), command);
    return *this;
}

}  // namespace tools
