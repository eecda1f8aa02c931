/*
 * Builds a rig from a skeleton's JSON and its atlas, then works out from it how a figure stands at
 * a given moment. `Rig::load` keeps what `readRig` builds; `poseAt` samples an animation's tracks
 * into changes to the bones, `blendTowards` mixes two such poses, and `placeSlots` turns a pose
 * into one transform per slot. Bones, slots, tracks and poses are matched by index alone, so the
 * order of the file's bone and slot lists must be kept throughout.
 */
#include "engine/skeleton/Rig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Pictures.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Clamps before the cast, which would otherwise wrap: 260 would become 4. Rounds to the nearest,
// so 191.25 gives 191.
std::uint8_t toChannel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

Rig::Joint readJoint(const Json& entry) {
    return {{entry["x"].asFloat(), entry["y"].asFloat()},
            entry["rotation"].asFloat(),
            {entry["scaleX"].asFloat(1), entry["scaleY"].asFloat(1)}};
}

Rig::Track readTrack(const Json& keys) {
    Rig::Track track;
    for (const Json& key : keys.items()) {
        track.keys.push_back(
            {key[0].asFloat(), {key[1].asFloat(), key[2].asFloat(), key[3].asFloat(), key[4].asFloat()}});
    }
    // `Track::at` searches by time and needs the keys in order. Stable, so that two keys at one
    // time keep their order in the file and make a jump: the later one holds from that time on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const auto& first, const auto& second) { return first.time < second.time; });
    return track;
}

// Goes through the skeleton's own lists, not the animation's entries, so that each bone and slot
// gets its tracks at its own index, in the order in which `readRig` adds them.
Rig::Animation readAnimation(const Json& entry, const Json& skeleton) {
    Rig::Animation animation{.duration = std::max(entry["duration"].asFloat(), 0.0f)};
    for (const Json& bone : skeleton["bones"].items()) {
        const Json& tracks = entry["bones"][bone["name"].asString()];
        animation.bones.push_back(
            {readTrack(tracks["translate"]), readTrack(tracks["rotate"]), readTrack(tracks["scale"])});
    }
    for (const Json& slot : skeleton["slots"].items()) {
        animation.slotColors.push_back(readTrack(entry["slots"][slot["name"].asString()]["color"]));
    }
    return animation;
}

/// Empty when a bone is named before it is defined, or there is none.
std::optional<Rig> readRig(const Json& skeleton, std::string_view atlas) {
    Rig rig;
    std::map<std::string, int> boneIndices;
    for (const Json& bone : skeleton["bones"].items()) {
        const std::string parent = bone["parent"].asString();
        // Parents must come first, so that a parent's index is always below its child's;
        // `placeSlots` relies on this to work in a single pass. The bone's own name is added only
        // afterwards, so it cannot be its own parent.
        if (!parent.empty() && !boneIndices.contains(parent)) return std::nullopt;
        rig.bones.push_back({parent.empty() ? -1 : boneIndices[parent], readJoint(bone)});
        boneIndices[bone["name"].asString()] = static_cast<int>(rig.bones.size()) - 1;
    }
    if (rig.bones.empty()) return std::nullopt;

    pictures::Sheet sheet = pictures::readSheet(atlas);
    if (sheet.empty()) return std::nullopt;
    for (const Json& slot : skeleton["slots"].items()) {
        const auto bone = boneIndices.find(slot["bone"].asString());
        const auto picture = sheet.find(slot["picture"].asString());
        // One slot with an unknown bone or picture rejects the whole rig, as skipping it would
        // shift the later slots away from their colour tracks.
        if (bone == boneIndices.end() || picture == sheet.end()) return std::nullopt;
        rig.slots.push_back({bone->second, readJoint(slot), picture->second});
    }
    for (const auto& [name, entry] : skeleton["animations"].members())
        rig.animations[name] = readAnimation(entry, skeleton);
    return rig;
}

}  // namespace

Rig::Value Rig::Track::at(float time, const Value& whenEmpty) const {
    if (keys.empty()) return whenEmpty;
    // The first key strictly later than `time`, so a time exactly on a key counts from that key.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys.end()) return previous.value;

    // The divisor is above zero, because `previous` is not later than `time` and `next` is. With
    // keys at 1 and 3, time 1.5 gives a share of 0.25, eased to 0.15625: slow at both ends.
    const float share = (time - previous.time) / (next->time - previous.time);
    const float eased = share * share * (3 - 2 * share);
    Value value;
    for (std::size_t index = 0; index < value.size(); ++index) {
        value[index] = std::lerp(previous.value[index], next->value[index], eased);
    }
    return value;
}

void Rig::Pose::blendTowards(const Pose& other, float share) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        Joint& bone = bones[index];
        const Joint& target = other.bones[index];
        bone.position += (target.position - bone.position) * share;
        // Turns the shorter way round: from 350 to 10 degrees the remainder of -340 is 20, so the
        // bone goes forward by 20 and not back by 340.
        bone.rotation += std::remainder(target.rotation - bone.rotation, 360.0f) * share;
        bone.scale += (target.scale - bone.scale) * share;
    }
    for (std::size_t index = 0; index < slotColors.size(); ++index) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
            std::uint8_t& value = slotColors[index].*channel;
            value = toChannel(value + (other.slotColors[index].*channel - value) * share);
        }
    }
}

std::shared_ptr<const Rig> Rig::load(std::string_view file, std::string_view atlas) {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const Rig>> loaded;
    // A reference into the map, so assigning to it below fills the cache. After a failure it stays
    // null, and the next call for the same pair tries the files again.
    auto& shared = loaded[{std::string(file), std::string(atlas)}];
    if (shared) return shared;
    if (auto rig = readRig(files::readJson(file), atlas)) return shared = std::make_shared<Rig>(std::move(*rig));
    reportMissing("skeleton", file);
    return std::make_shared<Rig>();
}

// The animation must come from this rig, as its tracks are read by the rig's bone and slot
// indices.
Rig::Pose Rig::poseAt(const Animation* animation, float time) const {
    Pose pose{std::vector<Joint>(bones.size()), std::vector<Color>(slots.size())};
    if (!animation) return pose;
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const Animation::BoneTracks& tracks = animation->bones[index];
        const Value position = tracks.translate.at(time, {});
        // Scales multiply the setup's, so a bone without scale keys gets 1; position and rotation
        // are added and get 0.
        const Value scale = tracks.scale.at(time, {1, 1});
        pose.bones[index] = {{position[0], position[1]}, tracks.rotate.at(time, {})[0], {scale[0], scale[1]}};
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const Value color = animation->slotColors[index].at(time, {255, 255, 255, 255});
        pose.slotColors[index] = {toChannel(color[0]), toChannel(color[1]), toChannel(color[2]), toChannel(color[3])};
    }
    return pose;
}

std::vector<Affine> Rig::placeSlots(const Pose& pose) const {
    std::vector<Affine> boneToFigure;
    boneToFigure.reserve(bones.size());
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const auto& [parent, setup] = bones[index];
        const Joint& change = pose.bones[index];
        // A setup rotation of 30 with a change of 15 gives 45, and a setup scale of 2 with a
        // change of 0.5 gives 1.
        const Affine toParent = Affine::of(setup.position + change.position, setup.rotation + change.rotation,
                                           {setup.scale.x * change.scale.x, setup.scale.y * change.scale.y});
        // The parent's entry is already complete, since parents stand earlier in the list.
        boneToFigure.push_back(parent < 0 ? toParent : boneToFigure[parent] * toParent);
    }
    std::vector<Affine> placed;
    placed.reserve(slots.size());
    for (const Slot& slot : slots) {
        placed.push_back(boneToFigure[slot.bone] *
                         Affine::of(slot.place.position, slot.place.rotation, slot.place.scale));
    }
    return placed;
}

}  // namespace engine
