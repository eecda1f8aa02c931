#pragma once

#include "shell/kit/Widgets.h"

namespace game {

/// The page that a report is written on, from the top down. It is as tall as what has been written.
class ReportColumn final : public Node {
public:
    /// Where lines begin, as a share of the width.
    static constexpr float kIndent = 0.11f;

    explicit ReportColumn(float width);

    /// Begins a section, and returns its title strip.
    Node& section(std::string title);
    /// A paragraph, wrapped to the page.
    void line(std::string text, const TextStyle& style = font(18));
    void space(float length);

    /// Puts a node on the present row, its left edge at a share of the width. The row stays open until `endRow`.
    Node& put(NodePtr node, float share = kIndent);
    /// Goes on below the row's tallest node.
    void endRow(float gap = 0);

private:
    /// Hangs from the top edge, so that nothing need move as the page grows.
    Node& written_;
    float rowHeight_ = 0;
};

}  // namespace game
