#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace driver {

/// What went wrong, for the journey's author; empty when all is well.
using Problem = std::optional<std::string>;

/// One command of a journey.
struct Step {
    /// "file:line"
    std::string place;
    std::string text;
    /// It is part of an `attempt`: when it fails, the journey goes on after the attempt.
    bool attempted = false;
};

/// A journey's text, with its includes resolved and its comments gone.
struct Script {
    /// The header lines; empty where there is none. Of several sizes this is the first.
    std::string player;
    std::string size;
    std::string language;
    std::string seed;

    std::vector<Step> steps;

    /// Appends a file, or standard input for "-".
    Problem load(const std::string& path, int depth = 0);

private:
    Problem addLine(Step step, const std::string& path, int depth);
};

/// Reads a step's words from left to right. Asking for something that is not there gives a harmless value and leaves a
/// `problem`.
class Words {
public:
    explicit Words(std::string_view text);

    bool atEnd() const { return rest_.empty(); }
    bool nextIsNumber() const;
    bool nextStartsWith(char first) const { return rest_.starts_with(first); }
    /// Takes the next word only if it is this one.
    bool accept(std::string_view keyword);

    std::string word();
    /// A word, or a text in double quotes with the escapes of JSON.
    std::string text();
    double number();
    /// The rest of the line; null when nothing is left.
    engine::Json json();

    void complain(std::string_view expected);
    /// The first complaint, or that words are left over.
    Problem problem() const;

private:
    std::string_view peek() const;
    void skip(std::size_t count);

    std::string_view rest_;
    Problem problem_;
};

}  // namespace driver
