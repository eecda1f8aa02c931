#include "shell/kit/Dialogs.h"

#include <algorithm>
#include <deque>

#include "engine/core/Scheduler.h"

#include "base/Hero.h"
#include "net/Reply.h"
#include "shell/Locallanguage.h"
#include "shell/kit/AlertBox.h"
#include "shell/kit/GemsShopLayer.h"
#include "shell/kit/PopUpMsgSprite.h"
#include "shell/kit/VisibleRect.h"

namespace game {
namespace {

/// The toasts on screen, so that a flood of them (a server pushing thousands of announcements at once) costs no more
/// than a few: at most `kShown` are up, the oldest giving way to the newest, and a text already waiting or made in the
/// same frame is not shown twice. Beyond `kShown` in one frame, only the latest wait for the next.
class Toasts {
public:
    static constexpr std::size_t kShown = 3;

    void show(std::string text) {
        std::erase_if(shown_, [](const Shown& toast) { return !toast.sprite; });
        const auto sameText = [this, &text](const Shown& toast) { return toast.frame == frame_ && toast.text == text; };
        if (std::ranges::any_of(shown_, sameText) || std::ranges::find(waiting_, text) != waiting_.end()) return;
        if (madeThisFrame_ >= kShown) {
            waiting_.push_back(std::move(text));
            if (waiting_.size() > kShown) waiting_.pop_front();
            return nextFrame();
        }
        if (shown_.size() >= kShown) {
            if (shown_.front().sprite) shown_.front().sprite->remove();
            shown_.pop_front();
        }
        auto& sprite = present<PopUpMsgSprite>(z::kToast, text);
        sprite.setPosition(VisibleRect::center());
        shown_.push_back({Weak<Node>(sprite), std::move(text), frame_});
        ++madeThisFrame_;
        nextFrame();
    }

private:
    struct Shown {
        Weak<Node> sprite;
        std::string text;
        std::uint64_t frame;
    };

    void nextFrame() {
        if (std::exchange(turnPosted_, true)) return;
        engine::Scheduler::main().post([this] {
            turnPosted_ = false;
            madeThisFrame_ = 0;
            ++frame_;
            for (std::string& text : std::exchange(waiting_, {})) show(std::move(text));
        });
    }

    std::deque<Shown> shown_;
    std::deque<std::string> waiting_;
    std::size_t madeThisFrame_ = 0;
    std::uint64_t frame_ = 0;
    bool turnPosted_ = false;
};

}  // namespace

void toast(std::string text) {
    static Toasts toasts;
    toasts.show(std::move(text));
}

AlertBox& alert(std::string text, int zOrder) {
    return present(AlertBox::create(tr("M_ts"), std::move(text)), zOrder);
}

AlertBox& confirm(std::string text, std::function<void()> onYes, int zOrder) {
    return present(AlertBox::create(tr("M_ts"), std::move(text), std::move(onYes)), zOrder);
}

void alertErrorCode(int code, const ErrorWording& wording) {
    const std::string title = wording.titleKey.empty() ? std::string() : tr(wording.titleKey);
    present(AlertBox::create(title, tr(wording.key, {{"code", code}})), z::kAlert);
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
