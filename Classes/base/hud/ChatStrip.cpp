#include "base/hud/ChatStrip.h"

#include <algorithm>

#include "base/Screens.h"
#include "base/hud/WaitingDot.h"
#include "engine/core/Utf8.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/chat/ChatData.h"

namespace game::hud {
namespace {

constexpr int kShownCharacters = 26;
constexpr TextStyle kStyle = font(18);
/// A long text is set this much smaller before it is cut off.
constexpr float kLeastScale = 0.8f;
constexpr Color kAllianceGreen{102, 255, 0};
constexpr float kColonGap = 5;

Color textColor(ChatType type) {
    if (isSharedReport(type)) return {254, 255, 102};
    switch (type) {
        case ChatType::Announcement:
        case ChatType::SystemTip: return {205, 255, 102};
        case ChatType::Private: return {102, 254, 255};
        case ChatType::Alliance: return kAllianceGreen;
        default: return color::kWhite;
    }
}

/// The text, or as much of it as fits `width` with an ellipsis after it; a text that was `cut` before always ends
/// with one.
std::string endedWithin(std::string text, bool cut, float width) {
    const auto fits = [width](const std::string& shown) { return Label::measure(shown, kStyle).width <= width; };
    if (!cut && fits(text)) return text;
    const std::u32string characters = utf8::decode(text);
    const auto ended = [&characters](std::size_t count) {
        std::u32string kept = characters.substr(0, count);
        // Neither a space nor a joiner that waits for what was cut goes before the ellipsis.
        while (!kept.empty() && (kept.back() == U' ' || kept.back() == U'\u200d')) kept.pop_back();
        return utf8::encode(kept + U'\u2026');
    };
    if (fits(ended(characters.size()))) return ended(characters.size());
    // The most characters that fit, found by halving.
    std::size_t most = 0;
    std::size_t tooMany = characters.size();
    while (tooMany - most > 1) {
        const std::size_t middle = (most + tooMany) / 2;
        (fits(ended(middle)) ? most : tooMany) = middle;
    }
    return ended(most);
}

}  // namespace

void updateChatData(bool showDot) {
    if (auto* strip = Live<ChatStrip>::get()) strip->updateChatData(showDot);
}

ChatStrip::ChatStrip() : Button({.normal = "talkBnBg.png"}, openChat) {
    setName("chat");
    setSilent();
    window_ = &add(ui::group({0.84f * width(), height()}), at(0.04f, 0.5f, Anchor::Left));
    window_->setClipsChildren(true);
    chatSenderLabel_ = &window_->add(ui::label({}, kStyle.fitted(0.4f * window_->width())), inside(Anchor::Left));
    chatTextLabel_ = &window_->add(ui::label({}, kStyle));
    dot_ = &add(waitingDot(), at(1, 0.7f, {0.6f, 0}).scaled(0.6f));
    updateChatData(!ChatData::getInstance().world_chat_list().empty());
}

void ChatStrip::updateChatData(bool showDot) {
    const std::vector<ChatDataStruct>& lines = ChatData::getInstance().world_chat_list();
    const ChatDataStruct line = lines.empty() ? ChatDataStruct() : lines.back();
    dot_->setVisible(showDot);

    chatSenderLabel_->setText(lines.empty() ? "" : withColon(utf8::withoutFormatCharacters(line.senderName)));
    chatSenderLabel_->setTextColor(isOfAlliance(line.chatType) ? kAllianceGreen : color::kWhite);

    std::string text = GeneralMethod::splitString(line.text, 1, kShownCharacters);
    std::ranges::replace(text, '\n', ' ');
    const bool cut = utf8::length(line.text) > kShownCharacters;
    const float room = window_->width() - chatSenderLabel_->width() - kColonGap;
    chatTextLabel_->setStyle(kStyle.colored(textColor(line.chatType)).fitted(room));
    chatTextLabel_->setText(endedWithin(std::move(text), cut, room / kLeastScale));
    // The full-width colon holds its own space; the narrow one needs a gap after it.
    chatTextLabel_->place(rightOf(*chatSenderLabel_, Locallanguage::share().isChinese() ? 0 : kColonGap));
}

}  // namespace game::hud
