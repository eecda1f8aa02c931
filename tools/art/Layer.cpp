/*
 * Turns the words of one layer into a Layer and reads its options back as numbers, points and
 * boxes. Layer::parse finds the style by the first word, and absorb sorts each further word into
 * colours, options or subject. The first fault is reported with its place and ends the parse.
 * Since option values are checked there, the readers need no error path and fall back to 0 or a
 * default.
 */
#include "tools/art/Layer.h"

#include <fmt/format.h>

#include "tools/art/styles/Styles.h"

namespace tools {

namespace {

constexpr std::string_view kSharedOptions = "at size turn flip alpha blur shadow inside erase seed";
constexpr std::string_view kColourOptions = "glow outline tint";

// The blanks around both texts make whole words match only: "turn" is found in the shared options,
// "urn" is not.
bool isListed(std::string_view list, std::string_view word) {
    return fmt::format(" {} ", list).find(fmt::format(" {} ", word)) != std::string::npos;
}

/// A fraction of `whole`, or pixels.
std::optional<double> toLength(std::string_view text, double whole) {
    const bool inPixels = text.ends_with("px");
    const auto number = toNumber(text.substr(0, text.size() - (inPixels ? 2 : 0)));
    if (!number) return {};
    return inPixels ? *number : *number * whole;
}

std::optional<std::string> optionFault(const Style& style, const std::string& name, const std::string& value) {
    // This option passes with any style and any value, before the checks for names and numbers.
    if (name == "bone") return {};
    if (isListed(kColourOptions, name)) {
        if (Colour::parse(value)) return {};
        return fmt::format("{} is no colour", value);
    }
    if (!isListed(kSharedOptions, name) && !isListed(style.options, name)) {
        return fmt::format("the style {} has no option {}", style.name, name);
    }
    // The whole of 1 does not matter here, as only the form of each part is tested.
    if (std::ranges::all_of(split(value, ","), [](const auto& part) { return toLength(part, 1).has_value(); })) {
        return {};
    }
    return fmt::format("{}={} is not made of numbers", name, value);
}

/// Files a word under colours, options or subject, or says what is wrong with it.
std::optional<std::string> absorb(Layer& layer, const std::string& word) {
    const Style& style = *layer.style;
    // Colours are tried first, so a word that reads as a colour never becomes a subject.
    if (const auto colour = Colour::parse(word)) {
        layer.colours.push_back(*colour);
        return {};
    }
    // A leading quote keeps a text with an equals sign out of the options: "a=b" in quotes becomes
    // the subject a=b. A repeated option replaces the earlier value.
    if (const auto sides = split(word, "="); sides.size() == 2 && word[0] != '"') {
        // Stored before it is checked, which does no harm because parse discards the layer on a
        // fault.
        layer.options[sides[0]] = sides[1];
        return optionFault(style, sides[0], sides[1]);
    }
    if (!isListed(style.options, "*") || !layer.subject.empty()) return fmt::format("{} is no colour", word);
    layer.subject = replaceAll(word, "\"", "");
    if (style.knows && !style.knows(layer.subject)) return fmt::format("there is no {} {}", style.name, word);
    return {};
}

}  // namespace

std::optional<Layer> Layer::parse(std::span<const std::string> words, const Place& place, Problems& problems) {
    const auto fail = [&](std::string_view message) {
        problems.report(place, message);
        return std::nullopt;
    };
    if (words.empty()) return fail("a layer needs a style");
    // A name with @ takes the motif style without a lookup; whether such a motif exists is for the
    // caller to find out.
    Layer layer{words[0][0] == '@' ? &kMotifStyle : findStyle(words[0])};
    if (!layer.style) return fail("there is no style " + words[0]);
    for (const std::string& word : words.subspan(1)) {
        if (const auto fault = absorb(layer, word)) return fail(*fault);
    }
    if (layer.subject.empty() && isListed(layer.style->options, "*")) return fail(words[0] + " needs a subject");
    return layer;
}

std::string Layer::word(std::string_view option) const {
    const auto found = options.find(option);
    return found == options.end() ? "" : found->second;
}

std::optional<Colour> Layer::colourOption(std::string_view option) const {
    return Colour::parse(word(option));
}

double Layer::number(std::string_view option, double fallback) const {
    // An absent option gives an empty list, whose front() must not be read, hence the test first.
    return has(option) ? numbers(option).front() : fallback;
}

std::vector<double> Layer::numbers(std::string_view option) const {
    std::vector<double> values;
    if (const auto found = options.find(option); found != options.end()) {
        for (const std::string& part : split(found->second, ",")) values.push_back(toLength(part, 1).value_or(0));
    }
    return values;
}

std::vector<Point> Layer::points(std::string_view option, Box box) const {
    const auto found = options.find(option);
    if (found == options.end()) return {};
    const auto parts = split(found->second, ",");
    std::vector<Point> result;
    // Steps through whole pairs, so an odd number at the end is ignored. In a box with x 10, width
    // 100, bottom 60 and height 50, "0.5,0.2" becomes the point (60, 50).
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        result.emplace_back(box.x + toLength(parts[i], box.width).value_or(0),
                            box.bottom() - toLength(parts[i + 1], box.height).value_or(0));
    }
    return result;
}

Box Layer::placeIn(Box picture) const {
    const auto at = points("at", picture);
    const Point centre = at.empty() ? picture.centre() : at.front();
    const auto size = options.find("size");
    // Without a size the box keeps the full size of the picture, even where "at" has moved its
    // centre and it reaches over the edge.
    if (size == options.end()) return Box::around(centre, picture.width, picture.height);
    const auto sides = split(size->second, ",");
    const bool square = sides.size() == 1;
    const auto side = [&](const std::string& text, double whole) {
        // A single number is a fraction of the shorter side and gives a square: in a picture of
        // 200 by 100, "0.5" gives 50 by 50 but "0.5,0.5" gives 100 by 50. The minimum of 1 pixel
        // keeps the box from being empty or inverted.
        return std::max(1.0, toLength(text, square ? picture.shortSide() : whole).value_or(0));
    };
    return Box::around(centre, side(sides.front(), picture.width), side(sides.back(), picture.height));
}

}  // namespace tools
