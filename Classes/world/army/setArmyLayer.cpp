/*
 * Lets the player fill the slots of an army and sends the result to the server. Every change of a
 * slot goes through `RefreshUI`, which keeps the slots, the monster pool, the temporary army, the
 * slot's view and the load label in step. Taps, the strongest-army button and loaded formations
 * all end there. Sending runs from the button through `vetAndSend` to `socketRequestCompleted`,
 * with `purpose_` supplying the check, the request and the follow-up. The base's defence is the
 * exception that leaves the pool and the temporary army untouched.
 */
#include "world/army/setArmyLayer.h"

#include <algorithm>

#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "battle/PlayerStrength.h"
#include "battle/Screens.h"
#include "battle/WarfareData.h"
#include "battle/rules/BattleUnit.h"
#include "production/LabResearchData.h"
#include "production/MonsterCreateData.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/Switches.h"
#include "shell/TimeController.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"
#include "world/HeroTroopsData.h"
#include "world/MissionData.h"
#include "world/Screens.h"
#include "world/army/ArmyPurposes.h"
#include "world/army/MonsterAllotLayer.h"
#include "world/army/saveArmySetLayer.h"
#include "world/army/setArmyShowInfo.h"
#include "world/rules/MarchPlan.h"

namespace game {
namespace {

constexpr Color kBonusGreen{83, 207, 26};

// The column at the right. The newbie guide points at the bar's middle and lowest buttons.
constexpr float kColumnCenter = 0.83f;
constexpr float kColumnWidth = 240;
constexpr float kBarCenter = 0.23f;
// The three buttons, at 0.8, 0.5 and 0.2 of this height, have centres 55.2 apart, which leaves
// 11.2 between buttons 44 high. Two buttons, at 0.7 and 0.3, have centres 73.6 apart, which leaves
// 20.6 between buttons 53 high.
constexpr float kBarHeight = 184;
/// Two buttons share the bar roomily. Three stand 0.3 of its height apart, and the guide's hole around the middle or
/// lowest one is the picture's height: lower buttons keep that hole off the next, and its frame's rim off the next's
/// caption.
constexpr Size kButtonSize{200, 53};
constexpr Size kCloseButtonSize{200, 44};
constexpr float kBoxGap = 4;
constexpr float kBoxHeight = 57;
constexpr float kBoxTitleHeight = 24;

MonsterCreateData& pool() {
    return MonsterCreateData::getInstance();
}

// The VIP rate, the speed boost and the research level are read at the time of the call. The pane
// calls this once while it is built, so the time shown does not follow a boost that starts or ends
// later.
int secondsToReach(Vec2 tile) {
    const Hero& hero = Hero::getInstance();
    return marchSeconds(
        hero.getPositionInWorld(), tile,
        {.vipRate = GameConfigData::getInstance().getFixedLevelVipData(hero.getVipLevel()).proResourcePro,
         .boosted = TimeController::getInstence().getGainTime(GainType::MarchSpeed) > 0,
         .researchLevel = LabResearchData::getInstance().getPlayerData(ResearchType::MarchSpeed).level});
}

/// A box of the right-hand column.
NodePtr titledBox(std::string title, std::string_view icon = {}) {
    auto box = ui::frame("ziBG.png", {kColumnWidth, kBoxHeight});
    auto& bar = box->add(ui::frame("zi_tibg.png", {kColumnWidth - 4, kBoxTitleHeight}), inside(Anchor::Top, {0, 2}));
    bar.add(ui::label(std::move(title), font(16).colored(color::kPaleYellow).fitted(kColumnWidth - 100)), centered());
    if (!icon.empty()) box->add(ui::picture(icon, {40, 40}), at(0.12f, 0.5f));
    return box;
}

Placement boxValue() {
    return at(0.5f, 0.29f);
}

}  // namespace

// Takes the monsters in the temporary army out of the pool once more, by adding their counts as
// negative changes. It does nothing without an open pane, or while the hero's reduction flag is
// off.
void retakePlacedMonsters() {
    if (!setArmyLayer::share() || !Hero::getInstance().getisReductionArmy()) return;
    // In full, even if the pool lacks them, since they will all be given back.
    for (const MonsterStruct& slot : WarfareData::share().tempArmy()) {
        pool().updatePlayerMonsterVec(slot.type, slot.level, -slot.count);
    }
}

setArmyLayer::setArmyLayer(Size size, const ArmyOrder& order, const Army& army)
    : Layer(size), order_(order), purpose_(purposeOf(order.mode)) {
    // The order matters from here on. `RefreshUI` at the end writes into the temporary army, draws
    // on the slot views and updates the load label, so all three have to be set up before the
    // first slot is filled.
    WarfareData::share().createTempArmyArray();
    Hero::getInstance().setisReductionArmy(true);
    // A march at a base, or any march while garrisons are closed, starts with this set.
    // `addMarchBoxes` then disables the option button, so the player cannot change it. For modes
    // other than a march it starts false.
    order_.backDirectly = order.mode == ForceType::March && (order.aimsAtBase() || !GeneralMethod::isOpenGarrison());

    addSlots();
    addButtons();
    const Node& armySize = addArmySize();
    if (purpose_.kind == ArmyPurpose::Kind::March) addMarchBoxes(armySize);
    if (!purpose_.hintKey.empty()) addHint(armySize);

    ArmyForm form = armyFormOf(army);
    // The defence's stacks are never charged to the pool, so they are cut to what the pool holds
    // now. In the other modes the given army is placed as it is, and `RefreshUI` takes it out of
    // the pool.
    if (!takesFromPool()) form = limitedToOwned(form, pool().getPlayerMonsterVec());
    for (int slot = 0; slot < kArmySlots; ++slot) RefreshUI(slot, HeroTroopsData::named(form[slot]));
}

// Layout

void setArmyLayer::addSlots() {
    for (int slot = 0; slot < kArmySlots; ++slot) {
        // The front line stands at the right, as in battle.
        const float x = slot < kBattleRows ? 0.507f : 0.184f;
        // The remainder is the row: 0 lies at 0.81 of the height, 1 at 0.50 and 2 at 0.19. Slot
        // `kBattleRows` starts again at the top, in the left column.
        const float y = 0.81f - 0.31f * static_cast<float>(slot % kBattleRows);
        slotViews_[slot] = &add(std::make_unique<setArmyShowInfo>(), at(x, y).named(fmt::format("slot{}", slot)));
        slotViews_[slot]->onTap([this, slot] { slotTapped(slot); });
    }
}

// Saving has two roomy buttons, the other purposes three. The save button calls `vetAndSend`
// directly, so neither the check for a march to the same tile nor the one for an empty army in
// `fightingBtn` applies to it.
void setArmyLayer::addButtons() {
    auto& bar = add(ui::frame("secLVchaArmyBnBg.png", {kColumnWidth, kBarHeight}), at(kColumnCenter, kBarCenter));
    const bool saves = purpose_.kind == ArmyPurpose::Kind::Save;
    const auto addButton = [&](const char* picture, std::string_view key, float y, void (setArmyLayer::*onClick)()) {
        auto button = ui::button(picture, [this, onClick] { (this->*onClick)(); });
        button->setSize(saves ? kButtonSize : kCloseButtonSize);
        button->setCaption(tr(key), font(20).outlined());
        return &bar.add(std::move(button), at(0.5f, y));
    };
    addButton("secLVbotBn1.png", "L_zlzdh", saves ? 0.7f : 0.5f, &setArmyLayer::maxCombatValue)->setName("strongest");
    if (saves) {
        addButton("secLVbotBn1.png", purpose_.actionKey, 0.3f, &setArmyLayer::vetAndSend)->setName("saveArmy");
    } else {
        addButton("secLVbotBn1.png", "L_zhenxing", 0.8f, &setArmyLayer::FormationBtn)->setName("formations");
        addButton("secLVArmyBn01.png", purpose_.actionKey, 0.2f, &setArmyLayer::fightingBtn)->setName("fight");
    }
}

// Returns its box because the march boxes or the hint are hung below it.
Node& setArmyLayer::addArmySize() {
    const Hero& hero = Hero::getInstance();
    const int bonus = hero.getArmyNumberOfCaptainLevel() + hero.getArmyNumberOfMedalsLevel();
    Node& box = add(titledBox(tr("W_dbsl")), at(kColumnCenter, 0.962f, Anchor::Top));
    box.add(ui::row(2, ui::label(std::to_string(hero.getArmyNumberOfHeroLevel())),
                    ui::label(fmt::format("+{}", bonus), font(20).colored(kBonusGreen))),
            boxValue());
    return box;
}

void setArmyLayer::addHint(const Node& armySize) {
    constexpr float kTextWidth = kColumnWidth - 16;
    const TextStyle style = font(17).colored(color::kSteel).wrapped(kTextWidth, Align::Center).fitted(kTextWidth, 116);
    auto hint = ui::column(6, 0.5f);
    if (order_.mode == ForceType::Story) {
        hint->push(ui::button("msg.png", [this] { CheckpointDataBtn(); })).setName("levelInfo");
    }
    hint->push(ui::label(tr(purpose_.hintKey), style));
    // As tall as the three march boxes with the two gaps between them: 3 * 57 + 2 * 4 = 179.
    const float room = 3 * kBoxHeight + 2 * kBoxGap;
    add(ui::frame("ziBG.png", {kColumnWidth, room}), below(armySize, kBoxGap)).add(std::move(hint), centered());
}

void setArmyLayer::addMarchBoxes(const Node& armySize) {
    const Vec2 tile = order_.targetTile;
    Node& target = add(titledBox(withColon(tr("L_mbwz"))), below(armySize, kBoxGap));
    target.add(ui::label(fmt::format(" x  {}   y  {}", tile.x, tile.y), font(19)), boxValue());
    marchOption_ = &target.add(ui::button("gongJiSIcon.png", [this] { askMarchOption(); }), at(0.12f, 0.5f));
    marchOption_->setName("marchOption");
    marchOption_->shrinkToFit({46, 46});
    // Decided once, before the player can toggle anything. Switching `backDirectly` on later
    // therefore leaves the button enabled, and the choice can be taken back.
    marchOption_->setEnabled(order_.mode == ForceType::March && !order_.backDirectly);
    showMarchOption();

    Node& time = add(titledBox(withColon(tr("L_xjsj")), "secLVtimeIcon.png"), below(target, kBoxGap));
    time.add(ui::label(ui::countdownText(secondsToReach(tile))), boxValue().named("marchTime"));

    Node& load = add(titledBox(tr("L_zz"), "zaizhong.png"), below(time, kBoxGap));
    loadLabel_ = &load.add(ui::label({}), boxValue().named("load"));
}

void setArmyLayer::showMarchOption() {
    const std::string picture = order_.backDirectly ? "gongJiSIcon.png" : "sevLv-flagIcon.png";
    // The disabled face is set as well, since a march whose option is fixed still has to show
    // which one applies.
    marchOption_->setFaces({.normal = picture, .disabled = picture});
}

void setArmyLayer::showLoad() {
    // Only a march has the label, but `RefreshUI` calls this for every purpose.
    if (!loadLabel_) return;
    const int techLevel = UnionData::getInstance().getUnionTecLevel(kLoadTech);
    const std::int64_t load = armyLoad(armyFormOf(slots_), pool().getConfigVec(), techLevel);
    loadLabel_->setText(GeneralMethod::changeFloatToString(load));
}

// The slots

void setArmyLayer::RefreshUI(int slot, const PlayerMonsterStruct& stack) {
    // The old stack goes back to the pool before the new one is taken out, so replacing a stack by
    // a larger one of the same kind charges just the difference. With 70 in the pool and 30 in the
    // slot, placing 50 leaves 70 + 30 - 50 = 50. An empty stack, as `emptySlots` passes, only
    // gives back.
    const PlayerMonsterStruct before = std::exchange(slots_.at(slot), stack);
    if (takesFromPool()) {
        pool().updatePlayerMonsterVec(before.type, before.level, before.count);
        pool().updatePlayerMonsterVec(stack.type, stack.level, -stack.count);
        WarfareData::share().addTempArmy(stack.type, stack.level, stack.count, slot);
    }
    slotViews_[slot]->showMonster(stack);
    showLoad();
}

void setArmyLayer::emptySlots() {
    for (int slot = 0; slot < kArmySlots; ++slot) RefreshUI(slot, {});
}

void setArmyLayer::setMonster(ArmyForm formation) {
    // Emptying comes first so that the monsters placed until now count as owned again when the
    // formation is limited to the pool. Otherwise reloading the formation that is already in the
    // slots could cut it down.
    emptySlots();
    // Each stack is capped on its own by the hero's present army number: a saved 500 with a cap of
    // 300 becomes 300, and the pool may lower it further.
    for (MonsterStruct& stack : formation)
        stack.count = std::min(stack.count, Hero::getInstance().getTotalArmyNumber());
    formation = limitedToOwned(formation, pool().getPlayerMonsterVec());
    for (int slot = 0; slot < kArmySlots; ++slot) {
        if (formation[slot].count > 0) RefreshUI(slot, HeroTroopsData::named(formation[slot]));
    }
}

std::vector<PlayerMonsterStruct> setArmyLayer::available() const {
    std::vector<PlayerMonsterStruct> stacks = pool().getPlayerMonsterVec();
    // Only the defence needs the subtraction, because its placed monsters are still in the pool.
    // If 100 are owned and two slots hold 60 and 40 of them, nothing is left and the kind is
    // dropped from the list. In the other modes the pool has been reduced already, and subtracting
    // here would count the placed monsters twice.
    for (PlayerMonsterStruct& stack : stacks) {
        for (const PlayerMonsterStruct& placed : slots_) {
            if (!takesFromPool() && placed.is(stack.type, stack.level)) stack.count -= placed.count;
        }
    }
    std::erase_if(stacks, [](const PlayerMonsterStruct& stack) { return stack.count <= 0; });
    return stacks;
}

// Taps

void setArmyLayer::slotTapped(int slot) {
    // A tap on a filled slot only clears it; choosing another monster takes a second tap.
    if (slots_[slot].type != 0) return RefreshUI(slot, {});
    present<MonsterAllotLayer>(z::kAlert, available(),
                               guard([this, slot](const PlayerMonsterStruct& stack) { RefreshUI(slot, stack); }));
}

void setArmyLayer::maxCombatValue() {
    // Gives the placed monsters back before the strongest stacks are asked for, and leaves no old
    // stack behind in slots that the result does not reach.
    emptySlots();
    int slot = 0;
    for (const monsterAtkMax& best : combatValueMaxData()) RefreshUI(slot++, best.monster);
    NewbieGuideManager::showNewGuide(GuideStep::Pve_5);
}

void setArmyLayer::FormationBtn() {
    present<saveArmySetLayer>(z::kAlert, armyFormOf(slots_),
                              guard([this](const ArmyForm& formation) { setMonster(formation); }));
}

void setArmyLayer::CheckpointDataBtn() {
    openLevelInfo(order_.chapter, order_.level);
}

void setArmyLayer::askMarchOption() {
    // The option changes only once the player confirms, and the question's text is picked by the
    // state that would be left.
    const auto scquisitionStatusCallback = [this] {
        order_.backDirectly = !order_.backDirectly;
        showMarchOption();
    };
    confirm(tr(order_.backDirectly ? "L_cjts" : "L_cjts_1"), scquisitionStatusCallback);
}

// Sending

void setArmyLayer::fightingBtn() {
    // The target is checked before the slots, so a tile that already has a march is reported even
    // when the army is empty too.
    if (purpose_.kind == ArmyPurpose::Kind::March && MissionData::getInstance().haveMission(order_.targetTile)) {
        alert(tr("L_zfrwts"));
    } else if (!hasMonsters(armyFormOf(slots_))) {
        alert(tr("L_tsszbd"));
    } else {
        vetAndSend();
    }
}

// The request's body is built inside the callback, from the order and slots as they are once the
// check lets the sending go on.
void setArmyLayer::vetAndSend() {
    purpose_.vet(order_, slots_, guard([this] {
                     request(purpose_.request, purpose_.body(order_, slots_), &setArmyLayer::socketRequestCompleted);
                 }));
}

void setArmyLayer::socketRequestCompleted(const Reply& reply) {
    if (!reply.parsed()) return;
    if (!reply.ok()) {
        // After a refusal the army stays in the slots. With the flag on, `retakePlacedMonsters`
        // goes on treating them as taken from the pool.
        Hero::getInstance().setisReductionArmy(true);
        return alertArmyRefused(order_.mode, reply.code());
    }
    // Has to run before the hub closes, because closing calls `reductionSetArmy`. A saved defence
    // leaves the screen open.
    purpose_.onAccepted(order_, slots_, reply);
    if (auto* hub = ancestor<Screen>(); hub && purpose_.kind != ArmyPurpose::Kind::Save) hub->close();
}

}  // namespace game
