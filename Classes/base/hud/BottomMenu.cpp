#include "base/hud/BottomMenu.h"

#include <algorithm>

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/rules/Progression.h"
#include "battle/Screens.h"
#include "commander/Screens.h"
#include "production/MonsterCreateData.h"
#include "shell/kit/Kit.h"
#include "shell/settings/GameSettingLayer.h"
#include "social/Screens.h"
#include "social/mail/MailData.h"
#include "tasks/Screens.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "world/MissionData.h"
#include "world/Screens.h"

namespace game::hud {
namespace {

constexpr float kLeastGap = 4;
constexpr float kLeastScale = 0.75f;
/// Between the captions of two neighbouring buttons.
constexpr float kCaptionGap = 8;
/// Of its button, where a caption's middle stands.
constexpr float kCaptionHeight = 0.2f;
/// Between a caption and the picture of a neighbouring button, or the end of the bar.
constexpr float kCaptionClear = 6;
constexpr float kCaptionSize = 17;
/// What a caption keeps clear of its button's sides at the most: the caption is turned a little, which widens it.
constexpr float kCaptionInset = 4;

TextStyle captionStyle(float size, float room) {
    return font(size).colored(color::kGold).outlined(2).shadowed().fitted(room);
}

int woundedAndMarches() {
    return MonsterCreateData::getInstance().getCureMonsterCount() +
           static_cast<int>(MissionData::getInstance().missions().size());
}

int unreadMail() {
    const MailData& mail = MailData::getInstance();
    return mail.getNotReadEmailNumber() + mail.getNotReadReportNumber();
}

void storyTapped() {
    if (Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Pve) {
        Live<BottomMenu>::get()->setScrollable(false);
        NewbieGuideManager::showNewGuide(GuideStep::Pve_2);
    }
    openStoryMap();
}

}  // namespace

struct BottomMenu::Entry {
    int number;  ///< Of its picture.
    const char* name;
    std::string_view captionKey;
    void (*open)();
    int (*badge)() = nullptr;
    int leastLevel = 0;
};

const BottomMenu::Entry BottomMenu::kEntries[] = {
    {1, "story", "M_rq", storyTapped},
    {2, "genes", "M_jy", [] { openGenes(); }, nullptr, kGeneSystemLevel},

    {3, "friends", "M_hy", openFriends},

    {4, "troops", "M_bd", [] { openTroopsHub(); }, woundedAndMarches},

    {5, "mail", "M_xx", [] { openMail(z::kScreen); }, unreadMail},

    {6, "shop", "M_sd", [] { openItemShop(z::kScreen); }},
    {7, "backpack", "M_bb", [] { openBackpack(z::kScreen); }},

    {8, "rankings", "M_pm", [] { openLeaderboards(z::kScreen); }},
    {11, "settings", "M_sz", [] { present<GameSettingLayer>(z::kScreen); }},
    {12, "help", "L_help", openHelp},
};

void showPveClickEffect() {
    if (const auto* menu = Live<BottomMenu>::get()) setGlow(menu->storyButton(), true);
}

BottomMenu::BottomMenu(float left, float room, std::function<void(bool)> onBadges)
    : Layer(GeneralMethod::getSizeFromImage("bnBg.png")), onBadges_(std::move(onBadges)) {
    add(ui::picture("bnBg.png"), centered()).onTap([] {}, Claim::Swallow);
    bottomScrollView_ =
        &add(std::make_unique<ScrollView>(Size{room, 1.2f * height()}, ScrollView::Direction::Horizontal),
             atPoint(left, 0, Anchor::BottomLeft));
    menu_ = &bottomScrollView_->content().add(std::make_unique<LMenu>(), atZ(0).named("menu"));
    for (const Entry& entry : kEntries) addItem(entry);
    layOut();
    updateMainButtonIcon();

    using enum DispatchMsgType;
    listen({MarchesChanged, WoundedChanged, MailChanged, ReportsChanged}, [this] { updateMainButtonIcon(); });
    listen({GeneSystemOpened}, [this] { updataGeneBtn(); });
}

void BottomMenu::addItem(const Entry& entry) {
    auto& item = menu_->add(
        ui::button(fmt::format("mainItem{}.png", entry.number), [this, &entry] { bottomItemCallback(entry); }),
        atZ(0).named(entry.name));
    auto& caption = item.add(ui::label(tr(entry.captionKey), captionStyle(kCaptionSize, item.width())),
                             at(0.5f, kCaptionHeight).z(1).named("caption"));
    caption.setRotation(-5);
    captions_.push_back(&caption);
    if (entry.badge) item.add(GeneralMethod::addPromptIcon(0), at(0.8f, 0.84f).z(2));
    bottomItems_.push_back(&item);
}

void BottomMenu::layOut() {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < bottomItems_.size(); ++i) {
        bottomItems_[i]->setVisible(Hero::getInstance().getHeroLevel() >= kEntries[i].leastLevel);
        if (bottomItems_[i]->isVisible()) shown.push_back(i);
    }
    if (shown.empty()) return;
    // The captions share one size, the largest at which the longest of them stays within its button, so that none
    // runs past its button or reads smaller than the others. Each stands under the middle of its button; should one
    // still be wider, it moves its neighbours aside, far enough that it keeps clear of their captions and of their
    // pictures. In the buttons' own units.
    const float button = storyButton().width();
    const float room = button - 2 * kCaptionInset;
    float longest = 0;
    for (const std::size_t i : shown) {
        longest = std::max(longest, Label::measure(captions_[i]->text(), captionStyle(kCaptionSize, 0)).width);
    }
    const float size = longest > room ? kCaptionSize * room / longest : kCaptionSize;
    std::vector<float> widths;
    for (const std::size_t i : shown) {
        widths.push_back(std::min(Label::measure(captions_[i]->text(), captionStyle(size, 0)).width, room));
    }
    const float lead = std::max(button + kLeastGap, widths.front() + 2 * kCaptionClear) / 2;
    const float tail = std::max(button + kLeastGap, widths.back() + 2 * kCaptionClear) / 2;
    std::vector<float> steps;
    for (std::size_t k = 1; k < widths.size(); ++k) {
        const float a = widths[k - 1];
        const float b = widths[k];
        steps.push_back(
            std::max({button + kLeastGap, (a + b) / 2 + kCaptionGap, std::max(a, b) / 2 + button / 2 + kCaptionClear}));
    }
    const Size view = bottomScrollView_->size();
    // In a narrow window the buttons shrink a little rather than leave the last of them out of sight, until they
    // would be too small to read; past that the bar scrolls.
    float natural = lead + tail;
    for (const float step : steps) natural += step;
    const float scale = std::clamp(view.width / natural, kLeastScale, 1.0f);
    // What room is left over evens the distances out: each is the same pitch, or more where the captions need it.
    const auto spread = [&](float pitch) {
        float width = std::max(scale * lead, pitch / 2) + std::max(scale * tail, pitch / 2);
        for (const float step : steps) width += std::max(scale * step, pitch);
        return width;
    };
    float low = 0;
    float high = view.width;
    for (int round = 0; round < 30; ++round) {
        const float pitch = (low + high) / 2;
        (spread(pitch) > view.width ? high : low) = pitch;
    }
    const float pitch = low;
    bottomScrollView_->setContentSize({spread(pitch), view.height});
    float x = std::max(scale * lead, pitch / 2);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        Node& item = *bottomItems_[shown[k]];
        item.setPosition({x, 0.43f * view.height});
        item.setScale(scale);
        // A hair over, so that the fitting keeps a caption that has the room at its full size.
        Label& caption = *captions_[shown[k]];
        caption.setStyle(captionStyle(size, widths[k] + 0.5f));
        caption.setPosition({item.width() / 2, kCaptionHeight * item.height()});
        if (k < steps.size()) x += std::max(scale * steps[k], pitch);
    }
}

void BottomMenu::bottomItemCallback(const Entry& entry) {
    if (bottomScrollView_->offset().x > 0) bottomScrollView_->setOffset({});
    setGlow(*menu_->child(entry.name), false);
    entry.open();
}

void BottomMenu::updataGeneBtn() {
    layOut();
    setGlow(*menu_->child("genes"), true);
}

void BottomMenu::updateMainButtonIcon() {
    bool any = false;
    for (const Entry& entry : kEntries) {
        if (!entry.badge) continue;
        const int count = entry.badge();
        GeneralMethod::updatePromptIcon(*menu_->child(entry.name), count);
        any = any || count > 0;
    }
    onBadges_(any);
}

}  // namespace game::hud
