/*
 * Reads from a command what it aims at, and decides whether a shown text fits. A text target
 * becomes a pattern: fixed pieces in order, with a gap wherever the text table has a placeholder.
 * Both the pattern and the shown text go through the same clean-up before they are compared. A
 * target may hold another one as its container or neighbour, read by the same function.
 */
#include "tests/driver/Target.h"

#include <algorithm>
#include <cctype>

#include "shell/Locallanguage.h"

namespace driver {
namespace {

// Besides these, any single capital letter ("[A]", "[D]") is a placeholder. A longer capital word, as a player may
// type one in chat, is shown as it stands.
constexpr std::string_view kCapitalPlaceholders[] = {"BuffValue", "Condition_A", "Condition_B", "Condition_C"};

bool isLetterAt(std::string_view text, std::size_t index) {
    // The cast is needed because isalpha is undefined for negative values, which the bytes of
    // UTF-8 text can have where char is signed.
    return index < text.size() && std::isalpha(static_cast<unsigned char>(text[index]));
}

// The position lies between two characters. In "cats", position 3 splits a word, and position 4,
// the end, does not.
bool splitsWord(std::string_view text, std::size_t position) {
    return position > 0 && isLetterAt(text, position - 1) && isLetterAt(text, position);
}

std::string asRead(std::string_view text) {
    constexpr std::string_view kWordJoiner = "\u2060";
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    std::string read;
    read.reserve(text.size());
    // Going byte by byte is enough: in valid UTF-8 neither sequence can begin in the middle of
    // another character.
    while (!text.empty()) {
        if (text.starts_with(kWordJoiner)) {
            text.remove_prefix(kWordJoiner.size());
        } else if (text.starts_with(kNoBreakSpace)) {
            read += ' ';
            text.remove_prefix(kNoBreakSpace.size());
        } else {
            read += text.front();
            text.remove_prefix(1);
        }
    }
    return read;
}

}  // namespace

// The result is a view into `text`, brackets included, and the caller computes its offset from
// that. It is empty when there is none.
std::string_view findPlaceholder(std::string_view text) {
    // The search resumes right after each opening bracket, so in "[see [damage]" the inner one is
    // still found.
    for (auto open = text.find('['); open != text.npos; open = text.find('[', open + 1)) {
        const auto close = text.find(']', open);
        if (close == text.npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const bool isWord = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        // "[]" passes the test for a word, since no character fails it, but it is turned down here
        // and by the next line.
        const bool startsSmall = !name.empty() && name[0] >= 'a' && name[0] <= 'z';
        const bool isLetter = name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
        if (isWord && (startsSmall || isLetter || std::ranges::count(kCapitalPlaceholders, name) > 0)) {
            return text.substr(open, name.size() + 2);
        }
    }
    return {};
}

TextPattern TextPattern::read(Words& words) {
    // Just a text from the table has placeholders. In a quoted text, brackets stand for
    // themselves.
    if (!words.nextStartsWith('@')) return literal(words.text());
    const std::string key = words.word().substr(1);
    const std::string text = game::tr(key);
    if (text.empty()) words.complain("a key that the text table has, not @" + key + ",");
    return withPlaceholders(text);
}

TextPattern TextPattern::literal(std::string text) {
    TextPattern pattern;
    pattern.pieces_.push_back(asRead(text));
    return pattern;
}

TextPattern TextPattern::withPlaceholders(std::string_view shown) {
    const std::string read = asRead(shown);
    std::string_view text = read;
    TextPattern pattern;
    pattern.wholeWords_ = true;
    // "Deal [damage] to [A]!" gives "Deal ", " to " and "!". There is one piece more than there
    // are placeholders, and pieces at the ends or between neighbours may be empty.
    for (auto found = findPlaceholder(text); !found.empty(); found = findPlaceholder(text)) {
        const auto start = static_cast<std::size_t>(found.data() - text.data());
        pattern.pieces_.emplace_back(text.substr(0, start));
        text.remove_prefix(start + found.size());
    }
    pattern.pieces_.emplace_back(text);
    return pattern;
}

TextPattern::Match TextPattern::match(std::string_view shown) const {
    // A text is matched as it reads: the joiners and no-break spaces that hold words on one line are not seen.
    const std::string text = asRead(shown);
    if (text.empty() || pieces_.empty()) return Match::None;
    if (matchesAt(text, 0, true)) return Match::Exact;
    // Each occurrence is tried, since the first may break the rule of whole words: "art" in "cart
    // art" fails at 1 and fits at 5.
    for (auto start = text.find(pieces_[0]); start != text.npos; start = text.find(pieces_[0], start + 1)) {
        if (matchesAt(text, start, false)) return Match::Partial;
    }
    return Match::None;
}

bool TextPattern::matchesAt(std::string_view text, std::size_t start, bool toTheEnd) const {
    if (!text.substr(start).starts_with(pieces_[0])) return false;
    std::size_t end = start + pieces_[0].size();
    for (std::size_t i = 1; i < pieces_.size(); ++i) {
        // For an exact match the last piece is sought from the back, so a placeholder may swallow
        // earlier copies of it. "[A]!" fits "Hi!!" because the last "!" is at 3; the first, at 2,
        // would leave one over.
        const auto found = i + 1 == pieces_.size() && toTheEnd ? text.rfind(pieces_[i]) : text.find(pieces_[i], end);
        // Pieces may touch, which lets a placeholder stand for nothing, but not overlap: "ab" and
        // then "b" do not fit "ab".
        if (found == text.npos || found < end) return false;
        end = found + pieces_[i].size();
    }
    if (toTheEnd) return end == text.size();
    return !wholeWords_ || (!splitsWord(text, start) && !splitsWord(text, end));
}

Target Target::read(Words& words) {
    Target target;
    // A number comes first only in a point, which takes no index, container or neighbour.
    if (words.nextIsNumber()) {
        target.kind = Kind::Point;
        target.point.x = static_cast<float>(words.number());
        target.point.y = static_cast<float>(words.number());
        return target;
    }
    if (words.nextStartsWith('@') || words.nextStartsWith('"')) {
        target.kind = Kind::Text;
        target.text = TextPattern::read(words);
    } else if (words.nextStartsWith('#')) {
        target.name = words.word().substr(1);
    } else {
        target.kind = Kind::Picture;
        target.name = words.word();
        // A picture needs a dot in its name, so a text without its quotes is reported instead of
        // being sought as a picture.
        if (target.name.find('.') == std::string::npos) words.complain("@KEY, \"text\", #name, a picture or X Y");
    }
    if (words.nextIsNumber()) target.index = engine::Json(words.number()).asInt();
    if (words.accept("in")) {
        // The inner target reads its own index and qualifiers. In `"Buy" near "Sword" in #shop`,
        // the shop holds the sword's search, not the button's.
        target.within = std::make_shared<Target>(read(words));
    } else if (words.accept("near")) {
        target.near = std::make_shared<Target>(read(words));
    }
    return target;
}

// The name comes without the leading # that `read` strips.
Target Target::named(std::string name) {
    return {.name = std::move(name)};
}

}  // namespace driver
