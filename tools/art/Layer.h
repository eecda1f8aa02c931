#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "tools/pack/Source.h"
#include "tools/paint/Canvas.h"

namespace tools {

struct Layer;

/// One way to draw a layer into a box.
struct Style {
    std::string_view name;
    void (*draw)(Canvas& canvas, Box box, const Layer& layer);
    /// Its own options, separated by blanks; "*" among them says that it takes a subject.
    std::string_view options;
    /// Tells the subjects that it knows, where not every one will do.
    bool (*knows)(std::string_view subject) = nullptr;
};

/// One coat of a picture: "style [colour...] [subject] [option=value...]".
struct Layer {
    const Style* style = nullptr;
    std::vector<Colour> colours;
    /// An emoji, a text, a symbol's name or path data, as the style has it.
    std::string subject;
    std::map<std::string, std::string, std::less<>> options;

    /// The layers of a motif, drawn together inside this layer's box.
    std::vector<Layer> parts;

    /// Empty, and reported, when the style, a colour or an option is unknown or a value is malformed.
    static std::optional<Layer> parse(std::span<const std::string> words, const Place& place, Problems& problems);

    bool has(std::string_view option) const { return options.contains(option); }
    Colour colour(size_t index, Colour fallback) const { return index < colours.size() ? colours[index] : fallback; }
    std::string word(std::string_view option) const;
    std::optional<Colour> colourOption(std::string_view option) const;
    double number(std::string_view option, double fallback) const;
    std::vector<double> numbers(std::string_view option) const;
    int seed() const { return static_cast<int>(number("seed", 1)); }
    /// Pairs of x and y in the box, y up: fractions of its sides or, with "px", pixels.
    std::vector<Point> points(std::string_view option, Box box) const;
    /// The part of the picture that "at" and "size" choose.
    Box placeIn(Box picture) const;
};

/// The style of a layer that stands for a motif.
extern const Style kMotifStyle;

/// Draws the layers, first to last, with the options that all styles share.
Image render(Extent size, const std::vector<Layer>& layers);

}  // namespace tools
