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
/// Of a button's share of the bar, what a caption may take at the most.
constexpr float kLongestCaption = 1.5f;

TextStyle captionStyle(float room) {
    return font(17).colored(color::kGold).outlined(2).shadowed().fitted(room);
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
    auto& caption = item.add(ui::label(tr(entry.captionKey), captionStyle(item.width())),
                             at(0.5f, kCaptionHeight).z(1).named("caption"));
    caption.setRotation(-5);
    captions_.push_back(&caption);
    if (entry.badge) item.add(GeneralMethod::addPromptIcon(0), at(0.8f, 0.84f).z(2));
    bottomItems_.push_back(&item);
}

void BottomMenu::layOut() {
    std::vector<Node*> shown;
    for (std::size_t i = 0; i < bottomItems_.size(); ++i) {
        bottomItems_[i]->setVisible(Hero::getInstance().getHeroLevel() >= kEntries[i].leastLevel);
        if (bottomItems_[i]->isVisible()) shown.push_back(bottomItems_[i]);
    }
    const Size view = bottomScrollView_->size();
    const auto count = static_cast<float>(shown.size());
    // In a narrow window the buttons shrink a little rather than leave the last of them out of sight, until they
    // would be too small to read; past that the bar scrolls.
    const float natural = count * (storyButton().width() + kLeastGap);
    const float scale = count > 0 ? std::clamp(view.width / natural, kLeastScale, 1.0f) : 1.0f;
    const float pitch = std::max(scale * (storyButton().width() + kLeastGap), view.width / count);
    bottomScrollView_->setContentSize({count * pitch, view.height});
    for (float x = pitch / 2; Node * item : shown) {
        item->setPosition({x, 0.43f * view.height});
        item->setScale(scale);
        x += pitch;
    }
    std::vector<Label*> shownCaptions;
    for (std::size_t i = 0; i < bottomItems_.size(); ++i) {
        if (bottomItems_[i]->isVisible()) shownCaptions.push_back(captions_[i]);
    }
    fitCaptions(shownCaptions, pitch / scale);
}

void BottomMenu::fitCaptions(const std::vector<Label*>& shown, float pitch) {
    // Every caption is set at its full size where the bar has room for all of them side by side, and each stands as
    // near the middle of its button as that allows: a long one pushes its neighbours aside by the little that it needs,
    // rather than being set smaller than they are. Where the bar is too short even so, all shrink alike. Positions are
    // from the first button's middle, in the buttons' own units.
    if (shown.empty()) return;
    const std::size_t count = shown.size();
    const float longest = kLongestCaption * (pitch - kCaptionGap);
    std::vector<float> widths;
    float total = kCaptionGap * static_cast<float>(count);
    for (const Label* caption : shown) {
        widths.push_back(std::min(Label::measure(caption->text(), captionStyle(0)).width, longest));
        total += widths.back();
    }
    const float share = std::min(1.0f, pitch * static_cast<float>(count) / total);
    for (float& width : widths) width *= share;

    // With each caption's least distance from the first one taken off, the places must only not decrease: the nearest
    // such places to the buttons' middles are the running means of the pooled runs that would decrease.
    std::vector<float> least(count, 0);
    for (std::size_t i = 1; i < count; ++i) least[i] = least[i - 1] + (widths[i - 1] + widths[i]) / 2 + kCaptionGap;
    struct Run {
        float sum;
        int size;
        float mean() const { return sum / static_cast<float>(size); }
    };
    std::vector<Run> runs;
    for (std::size_t i = 0; i < count; ++i) {
        runs.push_back({pitch * static_cast<float>(i) - least[i], 1});
        while (runs.size() > 1 && runs[runs.size() - 2].mean() > runs.back().mean()) {
            const Run last = runs.back();
            runs.pop_back();
            runs.back().sum += last.sum;
            runs.back().size += last.size;
        }
    }
    const float first = widths.front() / 2 - (pitch - kCaptionGap) / 2;
    const float last =
        pitch * static_cast<float>(count - 1) + (pitch - kCaptionGap) / 2 - widths.back() / 2 - least.back();
    std::size_t i = 0;
    for (const Run& run : runs) {
        const float place = std::clamp(run.mean(), first, std::max(first, last));
        for (int k = 0; k < run.size; ++k, ++i) {
            Label& caption = *shown[i];
            // A hair over, so that the fitting keeps a caption that has the room at its full size.
            caption.setStyle(captionStyle(widths[i] + 0.5f));
            const Node& item = *caption.parent();
            const float shift = place + least[i] - pitch * static_cast<float>(i);
            caption.setPosition({item.width() / 2 + shift, kCaptionHeight * item.height()});
        }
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
