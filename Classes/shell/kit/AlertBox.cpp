/*
 * Builds the modal message box and wires its buttons, its close button and the keys. The factories
 * store the confirming callback in the box before adding a button, because addAnswer keeps a
 * reference to the stored callback and looks at it only on a click. That lets setCancelCallback
 * work on a box that is already built. The confirm key clicks a button instead of calling the
 * callback, so key and touch take the same path.
 */
#include "shell/kit/AlertBox.h"

#include <algorithm>

#include "shell/Locallanguage.h"

namespace game {
namespace {

constexpr char kConfirmPicture[] = "secLVsBn01.png";
constexpr char kCancelPicture[] = "secLVsBn02.png";
constexpr float kMessageShare = 0.86f;

}  // namespace

std::unique_ptr<AlertBox> AlertBox::create(std::string title, std::string message, Callback onConfirm) {
    auto box = std::make_unique<AlertBox>(std::move(title), std::move(message));
    if (onConfirm) {
        box->defineCallback_ = std::move(onConfirm);
        box->defineItem_ =
            &box->addAnswer(kConfirmPicture, tr("L_define"), box->defineCallback_, 0.6f, Anchor::BottomLeft);
        // The shares leave a gap in the middle: confirm begins at 60% of the width, and cancel
        // ends at 40%.
        box->cancelItem_ = &box->addAnswer(kCancelPicture, tr("L_qx"), box->cancelCallback_, 0.4f, Anchor::BottomRight);
        // addAnswer names each button "confirm", so the cancelling one has to be renamed.
        box->cancelItem_->setName("cancel");
    } else {
        // A lone button counts as the cancelling one although it looks like confirm, so
        // setCancelString and setCancelCallback apply to it.
        box->cancelItem_ = &box->addAnswer(kConfirmPicture, tr("L_define"), box->cancelCallback_, 0.5f, Anchor::Bottom);
    }
    box->addCloseItem();
    box->panel().onConfirmKey([box = box.get()] { (box->defineItem_ ? box->defineItem_ : box->cancelItem_)->click(); });
    return box;
}

std::unique_ptr<AlertBox> AlertBox::createWithNoClose(std::string title, std::string message, Callback onConfirm,
                                                      std::string buttonText) {
    auto box = std::make_unique<AlertBox>(std::move(title), std::move(message));
    if (buttonText.empty()) buttonText = tr("L_define");
    box->defineCallback_ = std::move(onConfirm);
    box->defineItem_ =
        &box->addAnswer(kConfirmPicture, std::move(buttonText), box->defineCallback_, 0.5f, Anchor::Bottom);
    // The back key has no way round it either; it is kept from the screens behind.
    box->panel().onBackKey([] {});
    box->panel().onConfirmKey([box = box.get()] { box->defineItem_->click(); });
    return box;
}

AlertBox::AlertBox(std::string title, std::string message) : Popup({.popsIn = false, .closeButton = false}) {
    setName("alert");
    if (!message.empty()) {
        const Size own = panel().size();
        // Its longest lines keep clear of the frame by more than the frame's own width.
        auto text = ui::label(std::move(message), font(20).wrapped(kMessageShare * own.width, Align::Center));
        // The panel only ever grows: at an own height of 300, a text of 200 gives 210 + 200 = 410,
        // while a text of 50 gives 260 and the height stays 300.
        panel().setSize({own.width, std::max(own.height, 0.7f * own.height + text->height())});
        // Midway between the title and the buttons, however many lines it has.
        panel().add(std::move(text), centered().offset(0, 6).z(2));
    }
    panel().setTitle(std::move(title), titleFont(28));
}

ui::Button& AlertBox::addAnswer(std::string picture, std::string caption, const Callback& callback, float share,
                                Vec2 anchor) {
    // `callback` must be a member of this box, since the button refers to it long after this call
    // has returned. An empty one is skipped and the box just closes.
    const auto answer = [this, &callback] {
        if (callback) callback();
        close();
    };
    auto button = ui::button(std::move(picture), std::move(caption), answer, font(25).outlined());
    const float lift = 0.3f * button->height();
    return panel().add(std::move(button), at(share, 0, anchor).offset(0, lift).z(2).named("confirm"));
}

AlertBox& AlertBox::setDefineString(std::string text) {
    // The button of createWithNoClose is also held in defineItem_, so it can be renamed here.
    if (defineItem_) defineItem_->setCaption(std::move(text));
    return *this;
}

AlertBox& AlertBox::setCancelString(std::string text) {
    if (cancelItem_) cancelItem_->setCaption(std::move(text));
    return *this;
}

AlertBox& AlertBox::setCancelCallback(Callback callback) {
    cancelCallback_ = std::move(callback);
    return *this;
}

void AlertBox::addCloseItem() {
    // This goes straight to close(), without running the cancel callback.
    panel().addCloseButton([this] { close(); });
}

}  // namespace game
