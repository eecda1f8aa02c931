/*
 * Reads the text sources and offers the small parsers that take them apart. A file's text is split
 * into trimmed lines that carry their place, and statements joins continued lines, so that a later
 * fault can be reported against the file and line where it was written. The parsers for numbers
 * and sizes return an empty optional on bad input and leave the reporting to the caller.
 */
#include "tools/pack/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/storage/Files.h"

namespace tools {

namespace fs = std::filesystem;

std::string Place::text() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

void Problems::report(const Place& place, std::string_view message) {
    std::string text = fmt::format("{}: error: {}", place.text(), message);
    // Every member of a family has its line's faults.
    if (std::ranges::find(messages_, text) == messages_.end()) messages_.push_back(std::move(text));
}

std::string Source::fileName() const {
    return fs::path(path).filename();
}

std::vector<Line> Source::lines() const {
    std::vector<Line> result;
    int number = 0;
    for (std::string& line : split(text, "\n")) {
        // Counts blank and comment lines too, so that the number agrees with the file.
        ++number;
        if (!line.empty() && line[0] != '#') result.push_back({{path, number}, std::move(line)});
    }
    return result;
}

std::vector<Line> Source::statements() const {
    std::vector<Line> result;
    for (Line& line : lines()) {
        if (line.text[0] == '+' && !result.empty()) {
            result.back().text += " " + line.text;
        } else {
            result.push_back(std::move(line));
        }
    }
    return result;
}

std::vector<Source> readSources(const std::string& folder, std::string_view suffix) {
    std::vector<Source> sources;
    std::error_code error;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const std::string path = entry.path();
        if (!entry.is_regular_file() || !path.ends_with(suffix)) continue;
        sources.push_back({path, engine::files::read(fs::absolute(path).string()).value_or("")});
    }
    // Directory order is unspecified, and sorting makes the result repeatable.
    std::ranges::sort(sources, {}, &Source::path);
    return sources;
}

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty, or the text would never get shorter. An empty text gives
    // one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
        pieces.push_back(trim(text.substr(0, end)));
    }
    pieces.push_back(trim(text));
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    // The last element is the word being built. A blank starts a new one only if it has content,
    // so runs of blanks separate once.
    std::vector<std::string> result(1);
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted || (c != ' ' && c != '\t')) {
            result.back() += c;
        } else if (!result.back().empty()) {
            result.emplace_back();
        }
    }
    if (result.back().empty()) result.pop_back();
    return result;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // Continues behind the inserted text, so replacing "a" by "aa" comes to an end.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    // Refuses trailing characters, as in "12px", and the "inf" and "nan" that from_chars accepts.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return {};
    return value;
}

std::optional<Extent> toExtent(std::string_view text) {
    constexpr int kLargest = 4096;
    const auto sides = split(text, "x");
    if (sides.size() != 2) return {};
    // A side that is not a number becomes 0 and fails the range check below. Fractions are cut
    // off: "64.9x32" gives 64 by 32.
    const double width = toNumber(sides[0]).value_or(0);
    const double height = toNumber(sides[1]).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargest) return {};
    return Extent{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace tools
