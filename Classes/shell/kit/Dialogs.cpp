#include "shell/kit/Dialogs.h"

#include "base/Hero.h"
#include "net/Reply.h"
#include "shell/Locallanguage.h"
#include "shell/kit/AlertBox.h"
#include "shell/kit/GemsShopLayer.h"
#include "shell/kit/PopUpMsgSprite.h"
#include "shell/kit/VisibleRect.h"

namespace game {

void toast(std::string text) {
    present<PopUpMsgSprite>(z::kToast, std::move(text)).setPosition(VisibleRect::center());
}

AlertBox& alert(std::string text, int zOrder) {
    return present(AlertBox::create(tr("M_ts"), std::move(text)), zOrder);
}

AlertBox& confirm(std::string text, std::function<void()> onYes, int zOrder) {
    return present(AlertBox::create(tr("M_ts"), std::move(text), std::move(onYes)), zOrder);
}

void alertErrorCode(int code, const ErrorWording& wording) {
    const std::string title = wording.titleKey.empty() ? std::string() : tr(wording.titleKey);
    present(AlertBox::create(title, fmt::format("{}{}", wording.prefix, code)), z::kAlert);
}

bool isSuccess(const Reply& reply, Success rule) {
    if (!reply["backCode"].isNumber()) return false;
    switch (rule) {
        case Success::Negative: return reply.code() < 0;
        case Success::NotPositive: return reply.code() <= 0;
        case Success::MinusOne: break;
    }
    return reply.ok();
}

bool accepted(const Reply& reply, Success rule, const ErrorWording& wording) {
    if (isSuccess(reply, rule)) return true;
    if (!reply.parsed()) return false;
    // A reply without a code refuses nothing in particular: its code would read as 0, which some requests count as
    // success.
    if (!reply["backCode"].isNumber()) {
        alert(tr("L_hfwx"));
    } else {
        alertErrorCode(reply.code(), wording);
    }
    return false;
}

void openGemsShop(int zOrder) {
    present<GemsShopLayer>(zOrder);
}

bool GeneralMethod::checkGoldNumber(int needed) {
    const std::int64_t gems = Hero::getInstance().getHeroGems();
    if (gems >= needed) return true;
    confirm(tr("L_bsbzgm", {{"use", needed}, {"have", gems}, {"need", needed - gems}}), AlertBox::jumpToGemsShopLayer);
    return false;
}

}  // namespace game
