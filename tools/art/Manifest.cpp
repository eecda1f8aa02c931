/*
 * Reads picture descriptions from source lines and expands them into pictures made of layers. The
 * constructor first collects the motifs, then turns each other line into its family members and
 * parses each of those. parseLayers and parseMotif call each other, because a layer may be a motif
 * with layers of its own. Faults go to the Problems object given to the constructor, which must
 * outlive the manifest, and a faulty picture is left out while the rest go on.
 */
#include "tools/art/Manifest.h"

#include <fmt/format.h>

namespace tools {

namespace {

using Choices = std::vector<std::string>;

/// Replaces each "{...}" by what `choose` makes of its inside.
std::string replaceGroups(std::string_view text, const std::function<std::string(std::string_view)>& choose) {
    std::string result;
    // The first closing brace ends a group, so groups do not nest. An opening brace without a
    // closing one ends the loop and is copied as plain text.
    for (size_t open, close; (open = text.find('{')) != text.npos && (close = text.find('}', open)) != text.npos;) {
        result += text.substr(0, open);
        result += choose(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

// Lists what a group can become: "1..3|x" gives 1, 2, 3 and x. What is no rising range of two
// numbers, such as "3..1", stays as it is written.
Choices choicesOf(std::string_view group) {
    Choices choices;
    for (const std::string& choice : split(group, "|")) {
        const auto ends = split(choice, "..");
        const auto first = toNumber(ends.front());
        const auto last = toNumber(ends.back());
        if (ends.size() != 2 || !first || !last || *last < *first) {
            choices.push_back(choice);
            continue;
        }
        for (int n = static_cast<int>(*first); n <= *last; ++n) choices.push_back(std::to_string(n));
    }
    return choices;
}

// Builds one member by reading serial as a number with one digit for each group in the name, the
// first group changing fastest. For "{a|b}{1..3}" and serial 3, 3 % 2 picks b and 3 / 2 = 1 picks
// 2, which makes b2.
std::string member(std::string_view name, std::string_view rest, const std::vector<Choices>& counters, size_t serial) {
    std::vector<size_t> positions;
    std::string line = replaceGroups(name, [&](std::string_view) {
        const Choices& counter = counters[positions.size()];
        positions.push_back(serial % counter.size());
        serial /= counter.size();
        return counter[positions.back()];
    });
    line += replaceGroups(rest, [&](std::string_view group) {
        // A group in the rest follows the first counter unless it starts with a digit and a colon:
        // "{2:x|y}" follows the second. A number beyond the last counter is held to the last one.
        const bool named = group.size() > 1 && group[1] == ':';
        const Choices choices = choicesOf(group.substr(named ? 2 : 0));
        const size_t counter = std::min<size_t>(named ? group[0] - '1' : 0, positions.size() - 1);
        // A list shorter than its counter starts again from the front, so two colours can
        // alternate over ten members.
        return choices[positions[counter] % choices.size()];
    });
    // With four choices the progress runs 0.000, 0.250, 0.500, 0.750 and never reaches 1, so a
    // looping sequence does not show its first step twice.
    const double progress = static_cast<double>(positions[0]) / static_cast<double>(counters[0].size());
    return replaceAll(replaceAll(line, "$n", counters[0][positions[0]]), "$t", fmt::format("{:.3f}", progress));
}

}  // namespace

std::vector<std::string> expandFamily(const std::string& line) {
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    std::vector<Choices> counters;
    size_t count = 1;
    // Run only for its calls, which gather the counters and multiply their sizes; the text it
    // returns is dropped.
    replaceGroups(name, [&](std::string_view group) {
        count *= counters.emplace_back(choicesOf(group)).size();
        return "";
    });
    // A name without groups makes a single picture, and groups or "$n" in the rest stay untouched.
    // The return also guards member, which needs at least one counter.
    if (counters.empty()) return {line};
    std::vector<std::string> members;
    for (size_t i = 0; i < count; ++i) members.push_back(member(name, line.substr(name.size()), counters, i));
    return members;
}

Manifest::Manifest(const std::vector<Source>& sources, Problems& problems) : problems_(problems) {
    std::vector<Line> families;
    for (const Source& source : sources) {
        // Pictures wait until all sources are read, so they can use a motif that is defined
        // further down or in a later source.
        for (const Line& line : source.statements()) line.text[0] == '@' ? defineMotif(line) : families.push_back(line);
    }
    for (const Line& family : families) {
        for (const std::string& text : expandFamily(family.text)) {
            if (auto picture = parsePicture({family.place, text})) pictures_.push_back(std::move(*picture));
        }
    }
}

void Manifest::defineMotif(const Line& line) {
    // The blanks matter: an option such as size=0.5 has none around its equals sign and is not
    // mistaken for the definition.
    const size_t equals = line.text.find(" = ");
    if (equals == std::string::npos) return problems_.report(line.place, "expected: @name = layers");
    const std::string name = trim(line.text.substr(0, equals));
    // emplace leaves an existing entry alone, so the first definition stays in force. The name
    // keeps its @, as parseMotif looks it up that way.
    if (!motifs_.emplace(name, line.text.substr(equals + 3)).second) {
        problems_.report(line.place, name + " is already defined");
    }
}

std::optional<Layer> Manifest::parseMotif(const Words& use, Picture& picture, int depth) const {
    constexpr int kDeepest = 8;
    const auto motif = motifs_.find(use[0]);
    // The depth is what stops a motif that contains itself. Layers of the picture start at 0, so
    // eight levels of motifs work and a ninth is reported.
    if (motif == motifs_.end() || depth == kDeepest) {
        problems_.report(picture.place, use[0] + " is no motif, or contains itself");
        return {};
    }
    // The first words fill the motif's "$1", "$2"...; the others are options of the whole.
    std::string body = motif->second;
    Words own{use[0]};
    for (size_t i = 1; i < use.size(); ++i) {
        const std::string parameter = fmt::format("${}", i);
        // For the body "disc $1 + ring $2" and the use "@badge red gold size=0.5", red and gold go
        // into the body. There is no "$3" in it, so size=0.5 becomes an option of the whole motif.
        if (body.find(parameter) == std::string::npos) own.push_back(use[i]);
        body = replaceAll(body, parameter, use[i]);
    }
    auto layer = Layer::parse(own, picture.place, problems_);
    // Parsed even when the line above has failed, so that faults in the use and in the body are
    // both reported.
    auto parts = parseLayers(words(body), picture, depth + 1);
    if (!layer || !parts) return {};
    layer->parts = std::move(*parts);
    return layer;
}

std::optional<std::vector<Layer>> Manifest::parseLayers(const Words& all, Picture& picture, int depth) const {
    // Motif bodies pass through here with their parameters filled in, so the recipe also changes
    // when a motif used by the picture does.
    picture.recipe += fmt::format("({})", fmt::join(all, " "));
    std::vector<Layer> layers;
    // The step skips the "+" but never goes past the end. After a trailing "+" the loop runs once
    // more with no words, and Layer::parse reports the lack of a style.
    for (auto begin = all.begin(), end = begin; end != all.end(); begin = end + (end != all.end())) {
        end = std::find(begin, all.end(), "+");
        const Words own(begin, end);
        auto layer = !own.empty() && own[0][0] == '@' ? parseMotif(own, picture, depth)
                                                      : Layer::parse(own, picture.place, problems_);
        if (!layer) return {};
        layers.push_back(std::move(*layer));
    }
    return layers;
}

std::optional<Picture> Manifest::parsePicture(const Line& line) const {
    const Words fields = words(line.text);
    // The size is read only if at least one word follows it, so a line without layers gets the
    // same message as one with a malformed size.
    const auto size = fields.size() > 2 ? toExtent(fields[1]) : std::nullopt;
    if (!size) {
        problems_.report(line.place, "expected: name WIDTHxHEIGHT style ...");
        return {};
    }
    const auto path = split(fields[0], "/");
    // For "icons/fire" the last part, fire, is the name and the first, icons, is kept beside it;
    // without a slash that field stays empty. The recipe starts with the full path and the size,
    // and parseLayers adds to it.
    Picture picture{line.place, path.back(), path.size() > 1 ? path.front() : "", *size, {}, fields[0] + fields[1]};
    auto layers = parseLayers({fields.begin() + 2, fields.end()}, picture, 0);
    if (!layers) return {};
    picture.layers = std::move(*layers);
    return picture;
}

}  // namespace tools
