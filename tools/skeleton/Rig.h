#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "tools/pack/Source.h"
#include "tools/paint/Canvas.h"

namespace tools {

/// The bones and movements that the figures of one .rig file share.
struct Rig {
    struct Bone {
        std::string name;
        std::string parent;
        Point joint;  ///< In hundredths of the picture, y down, like the paths that draw it.
    };
    struct Track {
        std::string bone;
        std::string kind;  ///< "translate", "rotate", "scale", or "color" for the pictures on the bone.
        engine::Json keys;
    };
    struct Animation {
        std::string name;
        double duration = 0;
        std::vector<Track> tracks;
    };
    struct Figure {
        double scale = 1;
        Line picture;  ///< As in a manifest.
    };

    /// Parents first.
    std::vector<Bone> bones;
    std::vector<Animation> animations;
    std::vector<Figure> figures;

    /// Faulty lines are reported and left out.
    static Rig parse(const Source& source, Problems& problems);
    /// Null for an unknown name.
    const Bone* findBone(std::string_view name) const;
};

}  // namespace tools
