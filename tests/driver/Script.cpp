/*
 * Reads a journey's text into header values and a flat list of steps. Loading goes line by line: a
 * header line fills a field, an include or attempt loads another file in its place, and the rest
 * become steps. Each line is taken apart by a reader that consumes words from the left and
 * remembers its first complaint, so callers can read on and ask for the problem at the end.
 */
#include "tests/driver/Script.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace driver {
namespace {

using engine::Json;

constexpr int kMaxIncludeDepth = 8;
// The carriage return is here because getline leaves it on lines that end in CR LF.
constexpr std::string_view kBlanks = " \t\r";

constexpr std::pair<std::string_view, std::string Script::*> kHeaderLines[] = {
    {"player", &Script::player}, {"size", &Script::size}, {"language", &Script::language}, {"seed", &Script::seed}};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Problem Script::load(const std::string& path, int depth) {
    // The first file has depth 0, so includes may nest eight deep; a cycle ends here.
    if (depth > kMaxIncludeDepth) return fmt::format("{} includes itself", path);
    std::ifstream file(path);
    std::istream& input = path == "-" ? std::cin : file;
    if (!input) return fmt::format("cannot read {}", path);

    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        const std::string_view text = trimmed(line);
        if (text.empty() || text.starts_with('#')) continue;
        const std::string place = fmt::format("{}:{}", path, number);
        if (const auto problem = addLine({place, std::string(text)}, path, depth)) return place + ": " + *problem;
    }
    return {};
}

Problem Script::addLine(Step step, const std::string& path, int depth) {
    Words words(step.text);
    for (const auto& [keyword, value] : kHeaderLines) {
        if (!words.accept(keyword)) continue;
        // Just the outermost file is held to this order, as an include may come after commands and
        // bring header lines of its own.
        if (!steps.empty() && depth == 0) return fmt::format("\"{}\" belongs before the first command", keyword);
        if ((this->*value).empty()) this->*value = words.word();
        return {};
    }
    if (const bool attempted = words.accept("attempt"); attempted || words.accept("include")) {
        // The path is relative to the file that includes it, not to the working directory.
        const auto included = std::filesystem::path(path).parent_path() / words.text();
        const std::size_t first = steps.size();
        // A number after an attempt keeps that many of its steps. After a plain include it is left
        // over and becomes a problem.
        const auto most = attempted && words.nextIsNumber() ? Json(words.number()).asInt() : 0;
        const Problem problem = words.problem() ? words.problem() : load(included, depth + 1);
        // With 5 steps before and 7 added, a limit of 3 leaves 8.
        if (most > 0) steps.resize(std::min(steps.size(), first + most));
        // The mark is added, never cleared, so an attempt inside a plain include keeps its own.
        for (Step& added : std::span(steps).subspan(first)) added.attempted |= attempted;
        return problem;
    }
    if (step.text == "relogin") {
        steps.push_back({step.place, "restart"});
        step.text = "login";
    }
    steps.push_back(std::move(step));
    return {};
}

// Holds a view, so the text must outlive the reader. The rest is kept trimmed throughout, which
// lets an empty rest mean the end and lets a word start at its first character.
Words::Words(std::string_view text) : rest_(trimmed(text)) {}

std::string_view Words::peek() const {
    return rest_.substr(0, rest_.find_first_of(kBlanks));
}

void Words::skip(std::size_t count) {
    rest_ = trimmed(rest_.substr(count));
}

bool Words::nextIsNumber() const {
    return Json::parse(peek()).value_or(Json()).isNumber();
}

bool Words::accept(std::string_view keyword) {
    if (peek() != keyword) return false;
    skip(keyword.size());
    return true;
}

std::string Words::word() {
    if (atEnd()) complain("another word");
    std::string next(peek());
    skip(next.size());
    return next;
}

std::string Words::text() {
    if (!nextStartsWith('"')) return word();
    // A backslash skips the character after it, so an escaped quote does not end the text. If the
    // closing quote is missing, substr stops at the end and the parser rejects the piece.
    std::size_t end = 1;
    while (end < rest_.size() && rest_[end] != '"') end += rest_[end] == '\\' ? 2 : 1;
    const auto quoted = Json::parse(rest_.substr(0, end + 1));
    if (!quoted) {
        complain("a well-formed quoted text");
        return {};
    }
    skip(end + 1);
    return quoted->asString();
}

double Words::number() {
    if (!nextIsNumber()) complain("a number");
    return Json::parse(word()).value_or(Json()).asDouble();
}

Json Words::json() {
    if (atEnd()) return {};
    auto document = Json::parse(rest_);
    if (!document) complain("JSON");
    rest_ = {};
    return std::move(document).value_or(Json());
}

void Words::complain(std::string_view expected) {
    // Later complaints tend to follow from the first, so that one is kept.
    if (!problem_) problem_ = fmt::format("expected {} at {}", expected, atEnd() ? "the end of the line" : rest_);
}

Problem Words::problem() const {
    if (problem_ || atEnd()) return problem_;
    return fmt::format("did not expect {}", rest_);
}

}  // namespace driver
