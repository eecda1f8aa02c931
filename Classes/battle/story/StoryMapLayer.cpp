#include "battle/story/StoryMapLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "battle/MapData.h"
#include "battle/Screens.h"
#include "battle/story/CaptionRow.h"
#include "battle/story/SmallBarrierMapLayer.h"
#include "battle/story/showGoodsInfoBox.h"
#include "engine/storage/Files.h"
#include "shell/Awards.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

const std::vector<ChapterData>& summary() {
    return MapData::getInstance().getBigChapterData();
}

/// From "{x, y}".
Vec2 pointOf(std::string_view text) {
    const auto numberAfter = [text](char mark) {
        return Json(GeneralMethod::trim(text.substr(text.find(mark) + 1))).asFloat();
    };
    return {numberAfter('{'), numberAfter(',')};
}

/// Of the scrolls (the content's x at the view's left, 0 to `most`) at which the chapter `keep` lies whole in a view
/// `width` wide and no chapter is cut by either edge, the nearest to `from`; `from` when there is none.
float clearOfEdges(const std::vector<Rect>& chapters, std::size_t keep, float from, float width, float most) {
    constexpr float kMargin = 8;
    const auto fits = [&](float left) {
        if (left < 0 || left > most) return false;
        const auto cut = [left, width](const Rect& r) {
            return (r.left() < left && r.right() > left) || (r.left() < left + width && r.right() > left + width);
        };
        const Rect& kept = chapters[keep];
        return kept.left() >= left && kept.right() <= left + width && std::ranges::none_of(chapters, cut);
    };
    std::vector<float> candidates{from};
    for (const Rect& r : chapters) {
        for (const float edge : {r.left() - kMargin, r.right() + kMargin}) {
            candidates.push_back(edge);
            candidates.push_back(edge - width);
        }
    }
    std::optional<float> best;
    for (const float left : candidates) {
        if (fits(left) && (!best || std::abs(left - from) < std::abs(*best - from))) best = left;
    }
    return best.value_or(from);
}

}  // namespace

void openStoryMap() {
    present<StoryMapLayer>(z::kScreen);
}

void openCurrentChapter() {
    present<StoryMapLayer>(z::kScreen).taskToMapLayer();
}

void closeStoryMap() {
    if (auto* map = StoryMapLayer::getInstance()) map->close();
}

void refreshStoryChapter(int chapter) {
    if (auto* map = StoryMapLayer::getInstance()) map->updateUI(chapter);
}

StoryMapLayer::StoryMapLayer() : FullScreen("") {
    setName("storyMap");
    map_ = &add(std::make_unique<ScrollView>(size(), ScrollView::Direction::Horizontal));
    map_->setBounces(false);
    map_->setContentSize(map_->content().add(ui::picture("mapBg.jpg"), inside(Anchor::BottomLeft)).size());

    const Json positions = files::readPlist("MapBtnPosition.plist");
    int current = 1;
    for (const Json& entry : positions["Map_1"].items()) {
        addChapter(entry);
        if (chapters_.back().button->isEnabled()) current = chapterCount();
    }
    if (!chapters_.empty()) {
        addAnimation(current);
        settleScroll(current);
    }

    topBar_ = &add(ui::picture("secLvMapTopBg.png"), inside(Anchor::TopRight));
    topBar_->add(ui::button("closeBn.png", [this] { close(); }), inside(Anchor::TopRight, {6, 5}).named("close"));
    onBackKey([this] { close(); });
    updateBuff();
}

void StoryMapLayer::addChapter(const Json& entry) {
    const int chapter = chapterCount() + 1;
    auto& button = map_->content().add(
        ui::button(fmt::format("map_c_{}.png", chapter), [this, chapter] { goSmallMapLayerBtn(chapter); }),
        atPoint(pointOf(entry["Vec2"].asString()), Anchor::BottomLeft).named(fmt::format("chapter{}", chapter)));
    button.setEnabled(isChapterOpen(summary(), chapter));

    auto& plate = button.add(ui::picture("mapStextBg.png"));
    plate.place(at(0.5f, 0, Anchor::Top).offset(0, 0.4f * plate.height()).z(2));
    chapters_.push_back({entry["Title"].asString(), &button, &plate.add(ui::label("", font(20)), at(0.6f, 0.5f))});
    showStars(chapter);
}

void StoryMapLayer::showStars(int chapter) {
    chapters_[chapter - 1].stars->setText(fmt::format("{}/{}", chapterRow(summary(), chapter).stars, kStarsPerChapter));
}

void StoryMapLayer::addAnimation(int chapter) {
    // The guide brings its own arrow.
    if (Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Pve) return;
    if (marker_) marker_->remove();

    Node& button = *chapters_[chapter - 1].button;
    if (button.box().right() > width()) map_->centerOn(button.box().center());
    if (chapterRow(summary(), chapter).stars >= kStarsPerChapter) return;

    marker_ = button.add(ui::picture("target.png"), at(0.5f, 0.9f).z(10));
    marker_->run(act::forever({act::moveBy(1, {0, 20}), act::moveBy(1, {0, -20})}));
}

void StoryMapLayer::settleScroll(int chapter) {
    // A chapter that an edge of the view cuts in two reads as if it were broken; the map opens with none cut.
    std::vector<Rect> boxes;
    for (const Chapter& entry : chapters_) boxes.push_back(entry.button->box());
    const float most = map_->content().width() - map_->width();
    const float left = clearOfEdges(boxes, chapter - 1, -map_->offset().x, map_->width(), std::max(most, 0.f));
    map_->setOffset({-left, map_->offset().y});
}

void StoryMapLayer::updateBuff() {
    // Each buff is named under its icon, in the band that the bar's stripe leaves above its lower edge: the icons alone
    // do not tell a newcomer what the strip is. The names are short ones made for this row (the buff box gives the
    // full name); they share one size, and keep apart where a language's are long.
    constexpr float kFirst = 0.107f;
    constexpr float kPitch = 0.1175f;
    // Clear of the bar's slanted left end, and of the close button.
    constexpr float kLeft = 0.09f;
    constexpr float kRight = 0.871f;
    // Their outlines take two points of it on each side, which leaves a word's width of space between names.
    constexpr float kCaptionGap = 24;
    constexpr TextStyle kCaption = font(15).outlined(2);
    constexpr Color kNotHeld{150, 150, 150};
    topBar_->removeChild("buffs");
    Node& strip = topBar_->add(ui::group(topBar_->size()), atZ(1).named("buffs"));
    std::vector<std::string> names;
    std::vector<float> widths;
    std::vector<float> wanted;
    for (int id = 1; id <= kStoryBuffCount; ++id) {
        const auto explain = [id] {
            present<showGoodsInfoBox>(z::kAlert, GameConfigData::getInstance().getFixedPveBuffData(id, 1));
        };
        const float x = kFirst + kPitch * static_cast<float>(id - 1);
        auto& icon = strip.add(ui::button(GeneralMethod::getBuffPicName(id), explain),
                               at(x, 0.66f).named(fmt::format("buff{}", id)));
        icon.shrinkToFit(topBar_->size() * 0.5f);
        if (heldBuffLevel(id) == 0) {
            GeneralMethod::changeNodeGray(&icon);
            icon.setTint({120, 120, 120});
        }
        names.push_back(tr(fmt::format("L_bfmc_{}", id)));
        widths.push_back(Label::measure(names.back(), kCaption).width);
        wanted.push_back(x * strip.width());
    }

    const CaptionRow row = spreadCaptions(widths, wanted, kLeft * strip.width(), kRight * strip.width(), kCaptionGap);
    const TextStyle caption = kCaption.with(&TextStyle::size, kCaption.size * row.scale);
    for (int id = 1; id <= kStoryBuffCount; ++id) {
        const Color color = heldBuffLevel(id) > 0 ? color::kWhite : kNotHeld;
        strip.add(ui::label(names[id - 1], caption.colored(color)),
                  atPoint({row.centres[id - 1], 0.3f * strip.height()}).named(fmt::format("buffName{}", id)));
    }
}

void StoryMapLayer::updateUI(int chapter) {
    if (chapter < 1 || chapter > chapterCount()) return;
    showStars(chapter);
    const bool finished = MapData::getInstance().getSamllMpaData(chapter).levels.size() == kLevelsPerChapter;
    if (!finished || chapter == chapterCount()) return;
    chapters_[chapter].button->setEnabled(true);
    addAnimation(chapter + 1);
}

void StoryMapLayer::taskToMapLayer() {
    if (!chapters_.empty()) goSmallMapLayer(currentChapter(summary(), chapterCount()));
}

void StoryMapLayer::goSmallMapLayerBtn(int chapter) {
    NewbieGuideManager::showNewGuide(GuideStep::Pve_3);
    goSmallMapLayer(chapter);
}

void StoryMapLayer::goSmallMapLayer(int chapter) {
    present<SmallBarrierMapLayer>(z::kPopup, chapter, tr(chapters_[chapter - 1].titleKey));
}

}  // namespace game
