#pragma once

#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

/// What the detail popup's factories share.
namespace game::detail {

/// The panel picture's own width, of which each kind's is a multiple.
float panelWidth();
/// For running text, which needs more room outside Chinese.
float textPanelWidth();

/// The panel's content: lines from the top down, wrapped to its width.
class Page {
public:
    explicit Page(float panelWidth, float gap = 10);

    /// The room for content.
    float width() const { return width_; }

    Page& add(NodePtr node);
    Page& title(std::string text, Align align = Align::Center);
    Page& text(std::string text, const TextStyle& style = font(20));
    /// A text that is red unless `met`.
    Page& requirement(std::string text, bool met, float fontSize = 22);
    Page& rule();
    Page& space(float height);

    DetailedMsgLayer::Ptr popup();

private:
    float panelWidth_;
    float width_;
    std::unique_ptr<ui::Stack> column_;
};

}  // namespace game::detail
