/*
 * Plans three pack entries for each usable figure: a texture, an atlas and a JSON skeleton. The
 * picture's layers are gathered into parts by bone, the bones are checked, and a Puppet then
 * renders and trims each part. All three entries share that Puppet, which is made on first use.
 * The frame names tie them together: the atlas lists them and the skeleton's slots refer to them.
 */
#include "tools/skeleton/Skeletons.h"

#include <fmt/format.h>

#include <future>

#include "tools/art/Shelves.h"
#include "tools/skeleton/Rig.h"

namespace tools {

using engine::Json;

namespace {

/// Neighbouring layers on one bone, which become one picture.
struct Part {
    std::string bone;
    std::vector<Layer> layers;
};

/// A motif that names no bone is opened up; any other layer that names none stays on the bone before it.
void collectParts(const std::vector<Layer>& layers, std::vector<Part>& parts) {
    for (const Layer& layer : layers) {
        if (layer.options.empty() && !layer.parts.empty()) {
            collectParts(layer.parts, parts);
            continue;
        }
        // Parts follow the drawing order, so a bone may have several: layers on body, arm and body
        // again make three parts, and the arm stays between the other two.
        if (parts.empty() || (layer.has("bone") && layer.word("bone") != parts.back().bone)) {
            parts.push_back({layer.word("bone"), {}});
        }
        parts.back().layers.push_back(layer);
    }
}

/// A figure, drawn and cut into its parts.
class Puppet {
public:
    Puppet(Rig rig, const Picture& picture, std::vector<Part> parts, double scale)
        : rig_(std::move(rig)), name_(picture.name), size_(picture.size), parts_(std::move(parts)), scale_(scale) {
        for (const Part& part : parts_) {
            // The count before the push is the number, so the parts of "hero" are "hero-0.png",
            // "hero-1.png" and so on. Index i means the same part in `parts_`, `frames_` and
            // `cutouts_`.
            frames_.push_back(fmt::format("{}-{}.png", name_, frames_.size()));
            // Rendered at the size of the whole picture, so the cutout's left and top are
            // positions in the picture.
            cutouts_.push_back(render(size_, part.layers).trimmed());
        }
    }

    std::string texture() const {
        return shelves().draw([this](size_t i) { return cutouts_[i].image; }).png();
    }
    std::string atlas() const { return shelves().frameList(name_ + ".png", frames_); }
    std::string skeleton() const {
        Json animations = Json::object();
        for (const Rig::Animation& animation : rig_.animations) animations.set(animation.name, describe(animation));
        return Json{{"bones", bones()}, {"slots", slots()}, {"animations", animations}}.dump();
    }

private:
    // Texture and atlas each build their shelves from the same sizes in the same order, which lets
    // the atlas describe the texture without sharing a layout.
    Shelves shelves() const {
        std::vector<Extent> sizes;
        for (const Cutout& cutout : cutouts_) sizes.push_back({cutout.image.width(), cutout.image.height()});
        return Shelves(sizes);
    }

    // From hundredths of the picture to pixels: 25 in a picture 400 wide is 100. The bone must
    // exist, as the result of the search is not tested.
    Point jointOf(std::string_view bone) const {
        const Point joint = rig_.findBone(bone)->joint;
        return {joint.x * size_.width / 100, joint.y * size_.height / 100};
    }

    Json bones() const {
        return Json::arrayOf(rig_.bones, [this](const Rig::Bone& bone) {
            // The root carries the figure's scale and no offset.
            if (bone.parent.empty()) return Json{{"name", bone.name}, {"scaleX", scale_}, {"scaleY", scale_}};
            const Point offset = jointOf(bone.name) - jointOf(bone.parent);
            // Offsets are relative to the parent, with y turned to point up. A joint at 80 pixels
            // under a parent at 120 has an offset of -40 and is written as 40.
            return Json{{"name", bone.name}, {"parent", bone.parent}, {"x", offset.x}, {"y", -offset.y}};
        });
    }

    Json slots() const {
        Json slots = Json::array();
        for (size_t i = 0; i < parts_.size(); ++i) {
            const auto& [image, left, top] = cutouts_[i];
            // From the bone's joint to the middle of the cutout. With left at 30, a width of 20
            // and the joint at 25, x is 40 - 25 = 15.
            const Point offset =
                Point(left + image.width() / 2.0, top + image.height() / 2.0) - jointOf(parts_[i].bone);
            slots.push({{"name", frames_[i]},
                        {"bone", parts_[i].bone},
                        {"picture", frames_[i]},
                        {"x", offset.x},
                        {"y", -offset.y}});
        }
        return slots;
    }

    Json describe(const Rig::Animation& animation) const {
        Json result{{"duration", animation.duration}};
        for (const Rig::Track& track : animation.tracks) {
            if (track.kind != "color") {
                result.edit("bones").edit(track.bone).set(track.kind, track.keys);
                continue;
            }
            // Colour belongs to pictures, not bones, so the track is repeated for each part on the
            // bone. On a bone without parts it adds nothing.
            for (size_t i = 0; i < parts_.size(); ++i) {
                if (parts_[i].bone == track.bone) result.edit("slots").edit(frames_[i]).set(track.kind, track.keys);
            }
        }
        return result;
    }

    Rig rig_;
    std::string name_;
    Extent size_;
    std::vector<Part> parts_;
    double scale_;
    std::vector<std::string> frames_;
    std::vector<Cutout> cutouts_;
};

void addFigure(Pack& pack, const Rig& rig, const Picture& picture, double scale, const std::string& recipe) {
    std::vector<Part> parts;
    collectParts(picture.layers, parts);
    for (const Part& part : parts) {
        // One unknown bone drops the whole figure before anything is planned. The Puppet relies on
        // this when it looks up joints.
        if (!rig.findBone(part.bone)) return pack.problems().report(picture.place, "there is no bone " + part.bone);
    }
    // Drawn once, by whichever of the three files is made first.
    const auto puppet = std::async(std::launch::deferred, [=] { return Puppet(rig, picture, parts, scale); }).share();
    pack.add(picture.name + ".png", picture.place, recipe, [puppet] { return puppet.get().texture(); });
    pack.add(picture.name + ".atlas", picture.place, recipe, [puppet] { return puppet.get().atlas(); });
    pack.add(picture.name + ".json", picture.place, recipe, [puppet] { return puppet.get().skeleton(); });
}

}  // namespace

void addSkeletons(Pack& pack, const std::vector<Source>& sources, const Manifest& manifest) {
    for (const Source& source : sources) {
        const Rig rig = Rig::parse(source, pack.problems());
        for (const Rig::Figure& figure : rig.figures) {
            if (const auto picture = manifest.parsePicture(figure.picture)) {
                // The recipe holds the text of the whole rig, so a change to any bone or track
                // alters it for all figures in that source.
                addFigure(pack, rig, *picture, figure.scale, source.text + picture->recipe);
            }
        }
    }
}

}  // namespace tools
