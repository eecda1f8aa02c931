#pragma once

#include "engine/render/Insets.h"
#include "engine/scene/Node.h"

namespace engine {

class Picture;

/// A picture. It starts at the picture's size, and `setSize` stretches it.
class Sprite : public Node {
public:
    /// An empty name gives an empty sprite.
    explicit Sprite(std::string_view picture = {});
    ~Sprite() override;

    const std::string& picture() const { return picture_; }
    /// Takes the new picture's size too.
    void setPicture(std::string_view picture);
    /// Shows only a part of the picture, counted from its top left, and takes that part's size.
    void setTextureRect(Rect part);
    /// Draws only the left share (0 to 1) of the sprite, which keeps its size: the fill of a bar.
    void setFill(float share);
    float fill() const { return fill_; }

protected:
    void draw(Renderer& renderer) override;

private:
    std::string picture_;
    std::shared_ptr<const Picture> shown_;
    float fill_ = 1;
};

/// A picture that grows by stretching its middle while its borders keep their thickness.
class NineSlice : public Node {
public:
    using Insets = engine::Insets;

    /// At the picture's size. The borders are a third of each side, 24 points at most, until `setInsets`.
    explicit NineSlice(std::string_view picture);
    NineSlice(std::string_view picture, Size size);
    ~NineSlice() override;

    const std::string& picture() const { return picture_; }
    /// Keeps the size.
    void setPicture(std::string_view picture);
    void setInsets(Insets insets);

protected:
    void draw(Renderer& renderer) override;

private:
    std::string picture_;
    std::shared_ptr<const Picture> shown_;
    std::optional<Insets> insets_;
};

/// A box of one colour, anchored at its bottom left. The colour's alpha does not cascade.
class ColorBox : public Node {
public:
    ColorBox(Color color, Size size);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

protected:
    void draw(Renderer& renderer) override;

private:
    Color color_;
};

}  // namespace engine
