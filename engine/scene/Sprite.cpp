/*
 * Draws nodes that fill their own size with a picture or a plain colour. Sprite and NineSlice look
 * their picture up by name when it is set and keep a shared pointer to it, which is null for an
 * empty or missing name, and drawing is then skipped.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Pictures.h"

namespace engine {

Sprite::Sprite(std::string_view picture) {
    setAnchor(Anchor::Center);
    setPicture(picture);
}

Sprite::~Sprite() = default;

void Sprite::setPicture(std::string_view picture) {
    picture_ = picture;
    shown_ = pictures::find(picture_);
    setSize(shown_ ? shown_->size() : Size());
}

void Sprite::setTextureRect(Rect part) {
    // Cropped from the whole picture, looked up anew, and not from what is shown: a second call
    // does not crop the part that the first one chose.
    if (const auto whole = pictures::find(picture_)) shown_ = std::make_shared<Picture>(whole->cropped(part));
    setSize(part.size);
}

void Sprite::setFill(float share) {
    // Written so that a share of 0 / 0 counts as empty.
    fill_ = share > 0 ? std::min(share, 1.0f) : 0;
}

void Sprite::draw(Renderer& renderer) {
    if (shown_) shown_->drawLeftPart(renderer, {{}, size()}, fill_);
}

NineSlice::NineSlice(std::string_view picture) : NineSlice(picture, {}) {
    // The constructor delegated to has looked the picture up already, but left the size empty.
    if (shown_) setSize(shown_->size());
}

NineSlice::NineSlice(std::string_view picture, Size size) : Node(size) {
    setAnchor(Anchor::Center);
    setPicture(picture);
}

NineSlice::~NineSlice() = default;

void NineSlice::setPicture(std::string_view picture) {
    picture_ = picture;
    shown_ = pictures::find(picture_);
}

void NineSlice::setInsets(Insets insets) {
    insets_ = insets;
}

void NineSlice::draw(Renderer& renderer) {
    if (shown_) shown_->drawSliced(renderer, size(), insets_);
}

ColorBox::ColorBox(Color color, Size size) : Node(size), color_(color) {}

void ColorBox::draw(Renderer& renderer) {
    // Multiplied, not assigned, so that a colour already on the brush still tints the box.
    renderer.brush().color = renderer.brush().color * color_;
    renderer.fill({{}, size()});
}

}  // namespace engine
