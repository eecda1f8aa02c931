#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Affine.h"

namespace engine {

class Picture;

/// What all the figures of one skeleton file share: bones, pictures and animations. For `Skeleton` only.
struct Rig {
    /// A place relative to a bone, or an animation's change to one.
    struct Joint {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Bone {
        /// An earlier bone, or -1.
        int parent = -1;
        Joint setup;
    };

    struct Slot {
        int bone = 0;
        Joint place;
        std::shared_ptr<const Picture> picture;
    };

    /// Up to four numbers that change together.
    using Value = std::array<float, 4>;

    /// A value over time, eased from key to key and held before the first and after the last.
    struct Track {
        struct Key {
            float time;
            Value value;
        };

        std::vector<Key> keys;

        Value at(float time, const Value& whenEmpty) const;
    };

    struct Animation {
        struct BoneTracks {
            Track translate, rotate, scale;
        };

        float duration = 0;
        /// One for each bone, and one for each slot.
        std::vector<BoneTracks> bones;
        std::vector<Track> slotColors;
    };

    /// A moment of an animation: the change to each bone, and the colour of each slot.
    struct Pose {
        std::vector<Joint> bones;
        std::vector<Color> slotColors;

        /// Goes `share` of the way to another pose of the same rig.
        void blendTowards(const Pose& other, float share);
    };

    /// Read once and then shared. A missing or damaged file is reported and gives an empty rig.
    static std::shared_ptr<const Rig> load(std::string_view file, std::string_view atlas);

    /// With no animation, the setup pose.
    Pose poseAt(const Animation* animation, float time) const;
    /// For each slot, the map from its picture, centred on the origin, to the figure.
    std::vector<Affine> placeSlots(const Pose& pose) const;

    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::map<std::string, Animation, std::less<>> animations;
};

}  // namespace engine
