#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// The modal message box: a title, a message, and one or two buttons (named "confirm" and "cancel"; a single one is
/// "confirm"). Any button closes it. An empty title or message is left out, and an empty callback does nothing.
/// `alert` and `confirm` (Dialogs.h) cover the usual cases.
class AlertBox final : public Popup {
public:
    using Callback = std::function<void()>;

    /// With a callback there are two buttons and the confirming one runs it; without, there is one.
    static std::unique_ptr<AlertBox> create(std::string title, std::string message, Callback onConfirm = {});
    /// One button, which runs the callback, and no way round it.
    static std::unique_ptr<AlertBox> createWithNoClose(std::string title, std::string message, Callback onConfirm,
                                                       std::string buttonText = {});
    /// The newest box that is open, or null.
    static AlertBox* getInstance() { return Live<AlertBox>::get(); }
    static void jumpToGemsShopLayer() { openGemsShop(); }

    /// Without buttons: see the factories.
    AlertBox(std::string title, std::string message);

    /// The confirming button of two; nothing happens when there is only one.
    AlertBox& setDefineString(std::string text);
    /// The cancelling button, or the only one.
    AlertBox& setCancelString(std::string text);
    AlertBox& setCancelCallback(Callback callback);
    void addCloseItem();

private:
    ui::Button& addAnswer(std::string picture, std::string caption, const Callback& callback, float share, Vec2 anchor);

    Live<AlertBox> live_{this};
    ui::Button* defineItem_ = nullptr;
    ui::Button* cancelItem_ = nullptr;
    Callback defineCallback_;
    Callback cancelCallback_;
};

}  // namespace game
