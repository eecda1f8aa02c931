#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "tests/driver/Script.h"

namespace driver {

/// A text to look for: `"a substring"`, or `@KEY`, whose placeholders stand for anything.
class TextPattern {
public:
    enum class Match { None, Partial, Exact };

    static TextPattern read(Words& words);
    static TextPattern literal(std::string text);
    /// Like a key's text, this matches a part of a text only as whole words: "Claim" is not in "Claimed".
    static TextPattern withPlaceholders(std::string_view text);

    Match match(std::string_view text) const;

private:
    bool matchesAt(std::string_view text, std::size_t start, bool toTheEnd) const;

    /// What lies between the placeholders.
    std::vector<std::string> pieces_;
    bool wholeWords_ = false;
};

/// The first placeholder in a text, such as "[num]"; empty when there is none. "[ABC]" is taken for an alliance's tag.
std::string_view findPlaceholder(std::string_view text);

/// What a command points at.
struct Target {
    enum class Kind { Text, Name, Picture, Point };

    /// `@KEY | "text" | #name | picture.png | X Y`, then `[INDEX] [in TARGET | near TARGET]`.
    static Target read(Words& words);
    static Target named(std::string name);

    Kind kind = Kind::Name;
    std::string name;
    TextPattern text;
    engine::Vec2 point;

    /// Which match in reading order, from 1; 0 for the topmost.
    int index = 0;
    std::shared_ptr<const Target> within;
    std::shared_ptr<const Target> near;
};

}  // namespace driver
