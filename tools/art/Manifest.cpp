#include "tools/art/Manifest.h"

#include <fmt/format.h>

namespace tools {

namespace {

using Choices = std::vector<std::string>;

/// Replaces each "{...}" by what `choose` makes of its inside.
std::string replaceGroups(std::string_view text, const std::function<std::string(std::string_view)>& choose) {
    std::string result;
    for (size_t open, close; (open = text.find('{')) != text.npos && (close = text.find('}', open)) != text.npos;) {
        result += text.substr(0, open);
        result += choose(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    return result += text;
}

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

std::string member(std::string_view name, std::string_view rest, const std::vector<Choices>& counters, size_t serial) {
    std::vector<size_t> positions;
    std::string line = replaceGroups(name, [&](std::string_view) {
        const Choices& counter = counters[positions.size()];
        positions.push_back(serial % counter.size());
        serial /= counter.size();
        return counter[positions.back()];
    });
    line += replaceGroups(rest, [&](std::string_view group) {
        const bool named = group.size() > 1 && group[1] == ':';
        const Choices choices = choicesOf(group.substr(named ? 2 : 0));
        const size_t counter = std::min<size_t>(named ? group[0] - '1' : 0, positions.size() - 1);
        return choices[positions[counter] % choices.size()];
    });
    const double progress = static_cast<double>(positions[0]) / static_cast<double>(counters[0].size());
    return replaceAll(replaceAll(line, "$n", counters[0][positions[0]]), "$t", fmt::format("{:.3f}", progress));
}

}  // namespace

std::vector<std::string> expandFamily(const std::string& line) {
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    std::vector<Choices> counters;
    size_t count = 1;
    replaceGroups(name, [&](std::string_view group) {
        count *= counters.emplace_back(choicesOf(group)).size();
        return "";
    });
    if (counters.empty()) return {line};
    std::vector<std::string> members;
    for (size_t i = 0; i < count; ++i) members.push_back(member(name, line.substr(name.size()), counters, i));
    return members;
}

Manifest::Manifest(const std::vector<Source>& sources, Problems& problems) : problems_(problems) {
    std::vector<Line> families;
    for (const Source& source : sources) {
        for (const Line& line : source.statements()) line.text[0] == '@' ? defineMotif(line) : families.push_back(line);
    }
    for (const Line& family : families) {
        for (const std::string& text : expandFamily(family.text)) {
            if (auto picture = parsePicture({family.place, text})) pictures_.push_back(std::move(*picture));
        }
    }
}

void Manifest::defineMotif(const Line& line) {
    const size_t equals = line.text.find(" = ");
    if (equals == std::string::npos) return problems_.report(line.place, "expected: @name = layers");
    const std::string name = trim(line.text.substr(0, equals));
    if (!motifs_.emplace(name, line.text.substr(equals + 3)).second) {
        problems_.report(line.place, name + " is already defined");
    }
}

std::vector<Manifest::Words> Manifest::expandLayers(const Words& all, const Place& place, int depth) const {
    constexpr int kDeepest = 8;
    std::vector<Words> layers;
    for (auto begin = all.begin(), end = begin; end != all.end(); begin = end + (end != all.end())) {
        end = std::find(begin, all.end(), "+");
        const Words layer(begin, end);
        const auto motif = layer.empty() || depth == kDeepest ? motifs_.end() : motifs_.find(layer[0]);
        if (motif == motifs_.end()) {
            layers.push_back(layer);
            continue;
        }
        // Words fill the motif's "$1", "$2"...; those left over go to each of its layers.
        std::string body = motif->second;
        Words extras;
        for (size_t i = 1; i < layer.size(); ++i) {
            const std::string parameter = fmt::format("${}", i);
            if (body.find(parameter) == std::string::npos) extras.push_back(layer[i]);
            body = replaceAll(body, parameter, layer[i]);
        }
        for (Words& inner : expandLayers(words(body), place, depth + 1)) {
            inner.insert(inner.end(), extras.begin(), extras.end());
            layers.push_back(std::move(inner));
        }
    }
    return layers;
}

std::optional<Picture> Manifest::parsePicture(const Line& line) const {
    const Words fields = words(line.text);
    const auto size = fields.size() > 2 ? toExtent(fields[1]) : std::nullopt;
    if (!size) {
        problems_.report(line.place, "expected: name WIDTHxHEIGHT style ...");
        return {};
    }
    const auto path = split(fields[0], "/");
    Picture picture{line.place, path.back(), path.size() > 1 ? path.front() : "", *size, {}, fields[0] + fields[1]};
    for (const Words& layerWords : expandLayers({fields.begin() + 2, fields.end()}, line.place, 0)) {
        auto layer = Layer::parse(layerWords, line.place, problems_);
        if (!layer) return {};
        picture.layers.push_back(std::move(*layer));
        picture.recipe += fmt::format(" + {}", fmt::join(layerWords, " "));
    }
    return picture;
}

}  // namespace tools
