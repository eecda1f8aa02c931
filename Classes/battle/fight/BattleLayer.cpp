/*
 * Builds the screen of one fight from a JSON document and steers it from the summoning of the
 * player's units to its end. The constructor loads the processer, then places units, emblem and
 * plates, and only after the summoning hands over to startAttack(). From then on the processer
 * drives the screen through the callbacks of playback(). The skip button, the processer's own end
 * and the guide's break-off all lead to showGameOverLayer(), where isOver_ lets only the first one
 * through.
 */
#include "battle/fight/BattleLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "battle/Zombie.h"
#include "battle/fight/GameOverLayer.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Pictures.h"
#include "engine/storage/Files.h"
#include "net/SocketChat.h"
#include "net/rules/CBase64.h"
#include "production/rules/MonsterType.h"
#include "shell/MusicManagement.h"
#include "shell/PlatformOperation.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

constexpr int kBattleZ = 100;
// One above the battle, so that the result covers it.
constexpr int kResultZ = 101;
/// Within the screen: over the units, under their effects.
constexpr int kTrimZ = 5;
constexpr int kPrologueEnemyLevel = 15;
constexpr float kSkipOfferedAfterSeconds = 0.8f;
constexpr float kAppearSeconds = 1;
// The back line appears this much after the front line.
constexpr float kBackLineLagSeconds = 0.5f;
constexpr std::string_view kEmblem = "battleVsIcon.png";
constexpr std::string_view kSidePlate = "battleLRplayerBg.png";
/// Below the top of the screen, in the emblem's height: its top, and its bottom.
constexpr float kEmblemTop = 0.2f;
// The emblem hangs from kEmblemTop and is one of its own heights tall.
constexpr float kEmblemBottom = kEmblemTop + 1;
/// Below the top of the screen, in a side plate's height.
constexpr float kSidePlateBottom = 1.28f;

// The units and the effects of animate_ both take this scale, so they keep matching sizes.
float unitScale() {
    return PlatformOperation::isWideFrame() ? 1 : 0.82f;
}

/// The prologue's units stand this much lower, so that the band they leave under the plates and the emblem takes its
/// dialogue box clear of both.
constexpr float kPrologueDrop = 48;

/// -1 for the side that stands on the left.
float directionOf(AttackForceEnum side) {
    return side == AttackForceEnum::Own ? -1 : 1;
}

/// From the middle of the screen. The upper rows stand closer together, as if further away.
Vec2 formationOffset(AttackForceEnum side, int slot, float drop) {
    // Slots below kBattleRows form the front line, the others the back line. Slot 0 is one row up:
    // 110 - 30 = 80 from the middle and -100 + 130 = 30 above it, so the own unit there stands at
    // {-80, 30} and the enemy's at {80, 30}, before any drop.
    const float distance = slot < kBattleRows ? 110 : 280;
    const auto rowsUp = static_cast<float>(1 - slot % kBattleRows);
    return {directionOf(side) * (distance - 30 * rowsUp), -100 + 130 * rowsUp - drop};
}

BattleCaption playerCaption() {
    const Hero& hero = Hero::getInstance();
    return {hero.getHeroNickName(), hero.getHeroLevel()};
}

}  // namespace

// Works from the picture sizes alone, because the result screen may ask while it is being
// constructed, and openLiveBattle() constructs it before the battle screen.
float battleTrimDepth() {
    return std::max(kEmblemBottom * pictures::sizeOf(kEmblem).height,
                    kSidePlateBottom * pictures::sizeOf(kSidePlate).height);
}

void openLiveBattle(GameOverType type, const Json& reply, BattleCaption enemy) {
    present<BattleLayer>(kBattleZ, reply["battleData"], playerCaption(), enemy,
                         std::make_unique<GameOverLayer>(type, reply));
}

void openBattleReplay(const Json& document, BattleCaption own, BattleCaption enemy) {
    present<BattleLayer>(kBattleZ, document, own, enemy, nullptr);
}

// A missing file decodes as empty text and a failed parse gives an empty document, so the screen
// opens in either case. What makes the fight a prologue is the guide's stage, which the
// constructor reads, not this call.
void openPrologueBattle() {
    const std::string text = CBase64::Decode(files::read("newbieGuideFirst.json").value_or(""));
    openBattleReplay(Json::parse(text).value_or(Json()), playerCaption(), {tr("L_smzz"), kPrologueEnemyLevel});
}

// Members are initialised in the order the header declares them. displayType_ has to stay ahead of
// result_: the move empties `result`, and a live fight would then count as a replay.
BattleLayer::BattleLayer(const Json& document, const BattleCaption& own, const BattleCaption& enemy,
                         std::unique_ptr<GameOverLayer> result)
    : FullScreen("zhandoubg.jpg", Transition::None),
      displayType_(result ? BattleDisplayType::Live : BattleDisplayType::Replay),
      isPrologue_(Hero::getInstance().getNewBieGuide() == NewbieGuideStage::Prologue),
      result_(std::move(result)),
      animate_(*this, unitScale()),
      processer_(playback()) {
    setName("battle");
    // Must come before placeUnits(), which reads each unit's count to decide whether it shows.
    processer_.initBattleDataFromServer(document, *this, isPrologue_ ? BattleMode::Tutorial : BattleMode::Normal);
    placeUnits(AttackForceEnum::Own);
    placeUnits(AttackForceEnum::Enemy);
    addEmblem();
    addSidePlate(AttackForceEnum::Own, own);
    addSidePlate(AttackForceEnum::Enemy, enemy);

    auto skip = ui::button(
        "battleBnSkip.png", tr("L_tgzd"), [this] { jumpOverFight(); }, font(20).outlined(4));
    // Read now, because the next line moves the button away.
    const float skipHeight = 0.8f * skip->height();
    skip_ = &add(std::move(skip), at(0.5f, 0).offset(0, skipHeight).z(kTrimZ).named("skip"));
    // Only a replay outside the guide can be skipped from the start. A live fight gets the button
    // in startAttack(), the prologue in newbieGuideProcess_1().
    setJumpButtonVisiable(displayType_ == BattleDisplayType::Replay && !Hero::getInstance().isInGuide());

    // Never from here, even with no unit to wait for: a fight that is over at once needs the screen in the scene.
    after(summonOwnUnits(), [this] { startAttack(); });
}

// Defined here, where GameOverLayer is a complete type, as the unique_ptr in result_ needs to
// destroy it.
BattleLayer::~BattleLayer() = default;

void BattleLayer::onEnter() {
    MusicManagement::getInstance().playBattleBackgroundMucsic();
}

void BattleLayer::onExit() {
    MusicManagement::getInstance().playBackgroundMusic();
}

// The callbacks hold `this` and the address of animate_, so they are valid only as long as this
// screen. refreshRoundDisplay() also needs round_, so none of them may report a round before
// addEmblem() has run.
BattleProcesser::Screen BattleLayer::playback() {
    return {
        .refreshRoundDisplay = std::bind_front(&BattleLayer::refreshRoundDisplay, this),
        .playAnimate = std::bind_front(&BattleAnimate::playAnimate, &animate_),
        .showGameOverLayer = [this] { endFight(); },
        .stopForGuide = [this] { stopForGuide(); },
    };
}

void BattleLayer::placeUnits(AttackForceEnum side) {
    for (int slot = 0; slot < kArmySlots; ++slot) {
        Zombie& unit = processer_.zombie(side, slot);
        const Vec2 offset = formationOffset(side, slot, isPrologue_ ? kPrologueDrop : 0);
        const std::string name = fmt::format("{}{}", side == AttackForceEnum::Own ? "own" : "enemy", slot + 1);
        // Lower rows get a higher z, so nearer units cover those behind them.
        unit.place(centered().offset(offset.x, offset.y).scaled(unitScale()).z(slot % kBattleRows).named(name));
        // Own units wait for summonOwnUnits() to reveal them; an empty enemy slot simply stays
        // hidden.
        if (side == AttackForceEnum::Own || unit.count() < 1) unit.setVisible(false);
        unit.raiseNumber(kTrimZ);
    }
}

void BattleLayer::addEmblem() {
    auto& emblem = add(ui::picture(kEmblem));
    emblem.place(inside(Anchor::Top, {0, kEmblemTop * emblem.height()}).scaled(0).z(kTrimZ));
    round_ = &emblem.add(ui::label("", font(20).outlined().fitted(emblem.width())), at(0.5f, 0.2f));
    refreshRoundDisplay(1, kMaxBattleRounds);
    // After a short delay the emblem jumps from nothing to 1.9 times its size, shrinks to its
    // place like a stamp and bounces once.
    emblem.run({act::delay(0.13f), act::scaleTo(0, 1.9f), act::scaleTo(0.15f, 1), act::scaleTo(0.05f, 1.1f),
                act::scaleTo(0.05f, 1)});
}

void BattleLayer::addSidePlate(AttackForceEnum side, const BattleCaption& caption) {
    const bool mirrored = side == AttackForceEnum::Enemy;
    auto& plate = add(ui::picture(kSidePlate));
    plate.setMirrored(mirrored);
    // Mirroring the plate flips its children too, so each label is mirrored a second time to stay
    // readable.
    plate
        .add(ui::label(utf8::withoutFormatCharacters(caption.name), font(20).shadowed().fitted(0.84f * plate.width())),
             at(0.5f, 0.68f))
        .setMirrored(mirrored);
    plate
        .add(ui::label(fmt::format("LV.{}", caption.level), font(18).colored(color::kYellow).shadowed()),
             at(0.5f, 0.3f))
        .setMirrored(mirrored);

    const float direction = directionOf(side);
    const auto fromCenter = [&](float distance) {
        return Vec2{width() / 2 + direction * distance, height() - kSidePlateBottom * plate.height()};
    };
    const float rest = 1.5f * plate.width();
    plate.place(atPoint(fromCenter(width() / 2 + 0.8f * plate.width()), Anchor::Bottom)
                    .z(kTrimZ)
                    .named(side == AttackForceEnum::Own ? "ownPlate" : "enemyPlate"));
    // A plate 200 wide starts with its middle 160 beyond the screen's edge, slides in to 300 from
    // the centre, recoils outwards to 340 and settles at 300.
    plate.run({act::moveTo(0.15f, fromCenter(rest)), act::moveTo(0.05f, fromCenter(rest + 0.2f * plate.width())),
               act::moveTo(0.05f, fromCenter(rest))});
}

float BattleLayer::summonOwnUnits() {
    float seconds = 0;
    for (int slot = 0; slot < kArmySlots; ++slot) {
        Zombie& unit = processer_.zombie(AttackForceEnum::Own, slot);
        // Skipped units stay hidden and add nothing to the wait.
        if (unit.count() < 1 || !isMonster(unit.type(), unit.level())) continue;

        const float lag = slot < kBattleRows ? 0 : kBackLineLagSeconds;
        // The unit turns visible between the two parts of the animation, so the effect covers the
        // moment it pops in.
        add(std::make_unique<Sprite>(), atPoint(unit.position() + Vec2{0, 40}).z(unit.zOrder()))
            .run({act::delay(lag), GeneralMethod::createAnimate("appear", 1, 3),
                  act::call([&unit] { unit.setVisible(true); }), GeneralMethod::createAnimate("appear", 4, 15),
                  act::remove()});
        // A plain assignment is enough, since slots run from front to back: 1 second with a front
        // line only, 1.5 once anyone stands in the back.
        seconds = lag + kAppearSeconds;
    }
    // One sound serves the whole army, and none plays if nobody appears.
    if (seconds > 0) MusicManagement::getInstance().playerSound("monsterIn.wav");
    return seconds;
}

void BattleLayer::startAttack() {
    // The processer stays idle until the guide calls back; newbieGuideProcess_1() then starts it.
    if (isPrologue_) return NewbieGuideManager::showNewGuideFirst_1(guard([this] { newbieGuideProcess_1(); }));
    if (displayType_ == BattleDisplayType::Live && !Hero::getInstance().isInGuide()) {
        // The fight may end before the delay does, and the button must not come back over the
        // result.
        after(kSkipOfferedAfterSeconds, [this] { setJumpButtonVisiable(!isOver_); });
    }
    processer_.startAttack();
}

void BattleLayer::refreshRoundDisplay(int round, int total) {
    round_->setText(fmt::format("{} {}/{}", tr("L_huihe"), round, total));
}

void BattleLayer::setJumpButtonVisiable(bool visible) {
    skip_->setVisible(visible);
}

void BattleLayer::jumpOverFight() {
    // Told first, because endFight() may close the screen.
    processer_.setHaveJumpPlay(true);
    endFight();
}

/// However the prologue ends, the guide must go on.
void BattleLayer::endFight() {
    // newbieGuideProcess_2() calls showGameOverLayer() itself, so the prologue ends the screen in
    // the same way before its stage is finished.
    isPrologue_ ? newbieGuideProcess_2() : showGameOverLayer();
}

void BattleLayer::showGameOverLayer() {
    // A second call would present a result_ that has already been moved away.
    if (std::exchange(isOver_, true)) return;
    setJumpButtonVisiable(false);
    if (displayType_ == BattleDisplayType::Replay) return close();

    processer_.hideNumbers();
    // Ownership passes to the presented screen, which finds this one again through getInstance()
    // when it closes.
    present(std::move(result_), kResultZ).playAnimate();
    NewbieGuideManager::showNewGuide(GuideStep::Pve_6);
}

void BattleLayer::newbieGuideProcess_1() {
    NewbieGuideManager::removeCurrentNewGuide();
    setJumpButtonVisiable(true);
    processer_.startAttack();
}

void BattleLayer::stopForGuide() {
    // With the button hidden, a tap cannot end the fight while the guide is speaking.
    setJumpButtonVisiable(false);
    NewbieGuideManager::showNewGuideFirst_2(guard([this] { newbieGuideProcess_2(); }));
}

void BattleLayer::newbieGuideProcess_2() {
    // This may close the screen, so the steps after it use no member.
    showGameOverLayer();
    SocketChat::getInstance().sendInfoToServer(GameOperateType::PrologueBattleOver);
    NewbieGuideManager::finishStage(NewbieGuideStage::Prologue);
}

}  // namespace game
