#pragma once

#include <array>

#include "shell/kit/FramedScreen.h"
#include "shell/kit/Tabs.h"
#include "tasks/rules/LuckyDraw.h"

namespace game {

/// The lucky draw: the player picks one of nine boxes, the server decides the prize, and the other boxes show what
/// might have been. Those for which the server names nothing stay shut.
class LuckyDrawLayer final : public FramedScreen {
public:
    LuckyDrawLayer();

    void showSuperDrawLayer();

private:
    DrawKind kind() const { return static_cast<DrawKind>(tabs_->selected()); }
    std::string_view boxPicture() const;

    void initUI();
    /// Builds the chosen tab anew from the player's record.
    void showOffer();
    void initDrawBox();
    ui::Button& initInterUI(std::string text, std::string caption, std::function<void()> onClick);
    void offerKeys(std::string text, int missing);

    void clickBoxCallback(int box);
    void drawComplete(int box, DrawOffer offer, const Reply& reply);
    void showAwardAnimate(int box, const std::string& won, const Json& others);
    void awardAnimateEnd(const std::string& won);

    ui::Tabs* tabs_ = nullptr;
    Label* tip_ = nullptr;
    Node* grid_ = nullptr;
    std::array<Node*, kDrawBoxCount> boxes_{};
    /// Lies over the boxes, and blocks them while it is visible.
    Node* cover_ = nullptr;
};

}  // namespace game
