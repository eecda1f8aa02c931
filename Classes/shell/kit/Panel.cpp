/*
 * Keeps a popup's title and close button in their corners and shrinks the panel to fit the view. A
 * new title, a new close button and a resize all end in placeHeader, which places whichever pieces
 * exist and then scales the panel's parent. addPanel supplies that parent, a centred group that
 * holds nothing else.
 */
#include "shell/kit/Panel.h"

#include <algorithm>

#include "shell/kit/VisibleRect.h"

namespace game::ui {

Panel::Panel(std::string_view picture, Size size) : NineSlice(picture, size) {}

void Panel::setTitle(std::string title, const TextStyle& style) {
    if (title_) std::exchange(title_, nullptr)->remove();
    if (title.empty()) return;
    title_ = &add(label(std::move(title), style.fitted(width() - 130)), atZ(2).named("title"));
    placeHeader();
}

Button& Panel::addCloseButton(std::function<void()> onClose) {
    if (close_) close_->remove();
    close_ = &add(button("closeBn1.png", std::move(onClose)), atZ(10).scaled(0.9f).named("close"));
    // The back key closes what is in front as the button does, and goes no further while the button is away.
    onBackKey([this] { return close_ && close_->isShown() ? close_->click() : void(); });
    placeHeader();
    return *close_;
}

void Panel::onResized() {
    NineSlice::onResized();
    placeHeader();
}

void Panel::placeHeader() {
    constexpr float kMiddle = -kHeaderHeight / 2 - 3;
    if (title_) title_->place(at(0, 1, Anchor::Left).offset(32, kMiddle));
    if (close_) close_->place(at(1, 1).offset(-44, kMiddle));
    if (Node* holder = parent(); holder && width() > 0 && height() > 0) {
        const Size visible = VisibleRect::getVisibleSize();
        // A 1000 x 800 panel in a 900 x 640 view gets min(1, 0.9, 0.8) = 0.8; the 1 keeps a small
        // panel from being enlarged.
        holder->setScale(std::min({1.f, visible.width / width(), visible.height / height()}));
    }
}

Panel& addPanel(Node& screen, std::string_view picture, Stretch size) {
    const Size resolved = size.resolve(GeneralMethod::getSizeFromImage(picture), screen.size());
    Panel& panel = screen.add(group(), centered()).add(std::make_unique<Panel>(picture, Size{}));
    // The real size comes once the panel has its parent, because placeHeader can scale only a
    // holder that exists.
    panel.setSize(resolved);
    return panel;
}

}  // namespace game::ui
