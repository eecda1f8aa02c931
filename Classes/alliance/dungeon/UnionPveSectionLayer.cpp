/*
 * Draws the map of one chapter and lets the player attack its stages or collect their chests. The
 * stages keep no state of their own: updateMap throws them away and builds them again from
 * UnionData, at construction and at every UnionPveMapChanged. What a stage's button does depends
 * on whether the stage is passed: it opens the attack screen or requests the chest. The reply to
 * that request only produces a notice, and the map waits for the next message.
 */
#include "alliance/dungeon/UnionPveSectionLayer.h"

#include <cmath>

#include "alliance/Outcome.h"
#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "alliance/UnionWidgets.h"
#include "alliance/dungeon/UnionPveAtkLayer.h"
#include "alliance/rules/UnionDungeon.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr Outcome kRefusals[] = {{3, "L_wpylq"}};

/// The bottom-left corners of the stages, in shares of the map.
constexpr std::array<Vec2, kUnionPveStagesPerChapter> kStagePlaces{
    {{0.1276f, 0.581f}, {0.1311f, 0.217f}, {0.3477f, 0.082f}, {0.4454f, 0.396f}, {0.6786f, 0.542f}}};

/// The share of a stage's enemies that still stand, in whole percent.
NodePtr enemyBar(int chapter, int level) {
    const UnionCopyStruct config = GameConfigData::getInstance().getFixedUnionCopyData(chapter, level);
    double configured = 0;
    for (const MonsterStruct& slot : config.monsters) configured += slot.count;
    auto bar = ui::fillBar("lmfbxc.png", "lmfbx.png");
    const double standing = UnionData::getInstance().getRemainMonster(chapter, level);
    // Rounding down keeps the bar from looking full once an enemy has fallen: 199 of 200 gives 99
    // percent. At the other end, 1 of 300 gives 0. A stage configured without enemies gets an
    // empty bar instead of a division by zero.
    bar->setShare(configured > 0 ? ui::shareOf(std::floor(100 * standing / configured), 100) : 0);
    bar->add(ui::picture("xx.png"), at(0, 0.5f));
    return bar;
}

}  // namespace

UnionPveSectionLayer::UnionPveSectionLayer(int chapter)
    : FullScreen("", Transition::None), chapter_(chapter), map_(add(ui::picture("lmfbbg.jpg"), centered())) {
    auto& corner = add(ui::picture("gbbg.png"), inside(Anchor::TopRight));
    corner.add(ui::button("closeBn.png", [this] { close(); }), centered().named("close"));
    onBackKey([this] { close(); });
    add(helpButton("L_unionPve_des"), leftOf(corner, 10));
    updateMap();
    listen({DispatchMsgType::UnionPveMapChanged}, [this] { updateMap(); });
}

void UnionPveSectionLayer::updateMap() {
    // Takes away the stages alone; the close and help buttons hang on the screen, not on the map.
    map_.removeChildren();
    int level = 0;
    // Levels count from 1, so the first place belongs to level 1.
    for (const Vec2 place : kStagePlaces) map_.add(createPveSpr(++level), at(place.x, place.y, Anchor::BottomLeft));
}

NodePtr UnionPveSectionLayer::createPveSpr(int level) {
    const UnionPveStruct stage = UnionData::getInstance().getPveStruct(chapter_, level);
    auto base = ui::picture("lmfbsd.png");
    const std::string caption = stage.passed ? tr("L_jxx", {{"num", unionPveStageNumber(chapter_, level)}})
                                             : unionPveStageName(chapter_, level);
    // A passed stage has no enemy bar, so its caption sits in the middle; otherwise it moves up to
    // make room for the bar.
    base->add(ui::label(caption, font(18).outlined(2).fitted(base->width() - 16)),
              at(0.5f, stage.passed ? 0.5f : 0.68f));
    if (!stage.passed) base->add(enemyBar(chapter_, level), at(0.53f, 0.3f));

    // The button stands on the upper edge of the base, lowered by 4, and the negative z puts it
    // behind the base so that the overlap is covered.
    auto& button = base->add(stageButton(level, stage),
                             at(0.5f, 1, Anchor::Bottom).offset(0, -4).z(-1).named(fmt::format("stage{}", level)));
    // Two kinds of stage can be pressed: an open one not yet passed, and a passed one whose chest
    // has not been received.
    button.setEnabled(!stage.isLocked() && !(stage.passed && stage.received));
    if (stage.isLocked()) button.add(ui::picture("suo.png"), centered());
    return base;
}

std::unique_ptr<ui::Button> UnionPveSectionLayer::stageButton(int level, const UnionPveStruct& stage) {
    if (!stage.passed) {
        return ui::button(fmt::format("sh0{}.png", level),
                          [this, level] { add(std::make_unique<UnionPveAtkLayer>(chapter_, level), atZ(z::kPopup)); });
    }
    const bool last = level == kUnionPveStagesPerChapter;
    // The last stage of a chapter has a chest picture of its own. The disabled face appears once
    // the chest has been received, since createPveSpr then disables the button.
    const ui::Button::Faces chest{.normal = last ? "x21.png" : "x11.png", .disabled = last ? "x22.png" : "x12.png"};
    return std::make_unique<ui::Button>(chest, [this, level] { openChest(level); });
}

void UnionPveSectionLayer::openChest(int level) {
    // Having exactly the contribution demanded is enough; with less, the player gets a notice and
    // no request goes out.
    if (UnionData::getInstance().getHeroUnionData().contribution < unionPveChestContribution(chapter_, level)) {
        alert(tr("L_gxbz"));
        return;
    }
    request(SocketRequestType::RecUnionPveAward, {{"chapter", chapter_}, {"level", level}},
            &UnionPveSectionLayer::receiveSocketRequested);
}

void UnionPveSectionLayer::receiveSocketRequested(const Reply& reply) {
    alertOutcome(reply, kRefusals);
}

}  // namespace game
