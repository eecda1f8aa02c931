/*
 * Reads the statements of a rig into bones, animations and figures, choosing a reader by the first
 * word and taking any unknown word for a track. The order of lines matters: a bone's parent must
 * already be read, and a track joins the animation read last. A reader returns false for a line it
 * cannot use; parsing then reports the line and goes on.
 */
#include "tools/skeleton/Rig.h"

#include <fmt/format.h>

#include <map>

namespace tools {

using engine::Json;

namespace {

using Words = std::vector<std::string>;

/// The numbers that a key holds besides its time.
const std::map<std::string_view, size_t> kTrackKinds{{"translate", 2}, {"rotate", 1}, {"scale", 2}, {"color", 4}};

/// Exactly `count` numbers, separated by commas or colons.
std::optional<std::vector<double>> toNumbers(const std::string& word, size_t count) {
    std::vector<double> numbers;
    // Colons only set the time apart for the eye: "0.5:10,20" reads as 0.5, 10 and 20, the three
    // numbers of a "translate" key.
    for (const std::string& part : split(replaceAll(word, ":", ","), ",")) {
        const auto number = toNumber(part);
        if (!number) return {};
        numbers.push_back(*number);
    }
    if (numbers.size() != count) return {};
    return numbers;
}

// The first bone is the root and has no parent field. Looking up the parent before adding the bone
// keeps parents first, and a bone cannot be its own parent.
bool readBone(Rig& rig, const Words& fields) {
    const bool isRoot = rig.bones.empty();
    if (fields.size() != (isRoot ? 3 : 4)) return false;
    const auto joint = toNumbers(fields[2], 2);
    if (!joint || (!isRoot && !rig.findBone(fields[3]))) return false;
    rig.bones.push_back({fields[1], isRoot ? "" : fields[3], {(*joint)[0], (*joint)[1]}});
    return true;
}

bool readAnimation(Rig& rig, const Words& fields) {
    const auto duration = fields.size() == 3 ? toNumber(fields[2]) : std::nullopt;
    if (duration) rig.animations.push_back({fields[1], *duration, {}});
    return duration.has_value();
}

bool readTrack(Rig& rig, const Words& fields) {
    const auto kind = kTrackKinds.find(fields[0]);
    // A misspelt statement also ends here, since its first word is no kind of track.
    if (kind == kTrackKinds.end() || rig.animations.empty() || fields.size() < 3) return false;
    Json keys = Json::array();
    for (const std::string& word : std::span(fields).subspan(2)) {
        // One number more than the kind holds, for the time.
        const auto key = toNumbers(word, 1 + kind->second);
        if (!key) return false;
        keys.push(Json::arrayOf(*key));
    }
    for (const std::string& bone : split(fields[1], ",")) {
        if (!rig.findBone(bone)) return false;
        rig.animations.back().tracks.push_back({bone, fields[0], keys});
    }
    return true;
}

bool readFigure(Rig& rig, const Words& fields, const Place& place) {
    const auto scale = fields.size() > 2 ? toNumber(fields[1]) : std::nullopt;
    if (!scale) return false;
    // The words after the scale become a picture line of their own, joined by single spaces. It
    // keeps the place of the original, so problems found in it later point there.
    rig.figures.push_back({*scale, {place, fmt::format("{}", fmt::join(std::span(fields).subspan(2), " "))}});
    return true;
}

}  // namespace

Rig Rig::parse(const Source& source, Problems& problems) {
    Rig rig;
    for (const Line& line : source.statements()) {
        const Words fields = words(line.text);
        const bool understood = fields[0] == "bone"        ? readBone(rig, fields)
                                : fields[0] == "animation" ? readAnimation(rig, fields)
                                : fields[0] == "figure"    ? readFigure(rig, fields, line.place)
                                                           : readTrack(rig, fields);
        if (!understood) problems.report(line.place, "is malformed, or names an unknown bone");
    }
    return rig;
}

// The pointer leads into `bones`, so adding a bone may invalidate it.
const Rig::Bone* Rig::findBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? nullptr : &*found;
}

}  // namespace tools
