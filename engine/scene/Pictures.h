#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Picture;
}

/// Pictures by plain name: a frame of a loaded sprite sheet, or else an image file in the search paths. A missing or
/// damaged picture is reported (`reportMissing`), has no size and draws nothing. Main thread only.
namespace engine::pictures {

using Sheet = std::map<std::string, std::shared_ptr<const Picture>, std::less<>>;

/// For drawing. Null for a missing picture, and for an empty name, which is not reported.
std::shared_ptr<const Picture> find(std::string_view name);
/// Reports nothing.
bool exists(std::string_view name);
Size sizeOf(std::string_view name);
/// Makes the frames of a sprite sheet known, by the name of its property list.
bool loadSheet(std::string_view name);
/// The frames of a sprite sheet, kept to the caller. Empty, and reported, when it is missing or damaged.
Sheet readSheet(std::string_view name);
/// Decodes an image file on another thread, unless it is uploaded already. `done` runs on the main thread, on failure
/// too.
void loadAsync(std::string name, std::function<void(bool loaded)> done);
/// True when every asynchronous load has posted its completion, and no picture that was drawn is being decoded.
bool isIdle();
/// Draws the scene until every picture in view is uploaded, waiting for them: before a screenshot is taken.
void finishLoading();
/// Forgets what is known of the files, after they have been replaced.
void forgetAll();

}  // namespace engine::pictures
