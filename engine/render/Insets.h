#pragma once

namespace engine {

/// The thickness of a picture's four borders.
struct Insets {
    float left, top, right, bottom;
};

}  // namespace engine
