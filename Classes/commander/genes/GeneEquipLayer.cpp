/*
 * Draws the equip tab: one page per monster type with the monster amid its gene slots, and beside
 * the pages a panel with the bonuses of the page in view. The pages are built once, as soon as the
 * inventory is known. After that updateEquipItemUI redraws what the slots hold, initProperty
 * redraws the panel, and a tap on a slot opens a gene's details or offers the way to the gene
 * dungeon.
 */
#include "commander/genes/GeneEquipLayer.h"

#include "base/Hero.h"
#include "battle/Zombie.h"
#include "commander/PageArrows.h"
#include "commander/genes/GeneData.h"
#include "commander/genes/GeneDetailLayer.h"
#include "commander/genes/GeneLayer.h"
#include "commander/genes/GeneViews.h"
#include "production/MonsterCreateData.h"
#include "production/rules/MonsterType.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// By gene type, the number in the name of its slot's frame.
constexpr std::array<int, kGeneTypeCount> kSlotFrames{5, 7, 6, 8, 4, 1, 2, 3};

/// Two bowed columns flank the monster, and fill from the top in the order in which the slots open.
Placement slotPlacement(int type) {
    constexpr std::array<float, 4> kReach{135, 162, 162, 135};
    // Types 1 and 2 share the top row, odd types to the left and even ones to the right. Type 5
    // gives row 2, so x is -162 and y is 158 - 192 = -34. The four reaches cover types 1 to 8.
    const int row = (type - 1) / 2;
    return centered().offset(type % 2 == 1 ? -kReach[row] : kReach[row], 158 - 96.f * row);
}

}  // namespace

// Lets GeneData refresh the tab after adding a gene; does nothing when no tab exists.
void updateTipMask() {
    if (auto* equipTab = GeneEquipLayer::getInstance()) equipTab->updateEquipItemUI();
}

GeneEquipLayer::GeneEquipLayer(Size size, std::function<void(int)> showTipCount)
    : Layer(size), showTipCount_(std::move(showTipCount)) {
    // While the inventory is not loaded the tab stays empty, and initEquipUI has to be called
    // later. A change posted before that is harmless: there are no slots to walk, and the tip
    // count is reported as 0.
    if (!GeneData::getInstance().needLoad()) initEquipUI();
    listen({DispatchMsgType::GenesChanged}, [this] { updateEquipItemUI(); });
}

void GeneEquipLayer::initEquipUI() {
    // pages_ doubles as the sign that everything is built, so a repeated call adds no second set.
    if (pages_) return;
    auto& info = add(ui::frame("secLVeqInfo.png", {1_own, 420}), inside(Anchor::Right, {18, 0}));
    bonuses_ = &info.add(ui::group(info.size()), centered().named("bonuses"));
    const auto explain = [] { present(DetailedMsgLayer::createHelp("L_jyts"), kGenePopupZ); };
    info.add(ui::button("secLVinfo.png", explain), inside(Anchor::BottomRight, {12, 12}).named("help"));

    pages_ =
        &add(std::make_unique<PagedScrollView>(Size{0.68f * width(), 0.96f * height()}), inside(Anchor::Left, {6, 0}));
    // Pages are added in the order of the monster types because the current page number is used as
    // the monster type, in initProperty and equipItemCallback.
    for (int monsterType = 1; monsterType <= kMonsterTypeCount; ++monsterType) {
        createMonsterEquipBG(pages_->addPage(), monsterType);
    }
    pages_->enableIndicator("secLVeq-pointOFF.png", "secLVeq-pointON.png");
    // The page passed in is ignored, as initProperty asks for the current page itself.
    pages_->PagedScrollViewAutoScrollEnd = [this](int) { initProperty(); };
    addPageArrows(*pages_, 40, 0.53f);
    updateEquipItemUI();
    initProperty();
}

void GeneEquipLayer::createMonsterEquipBG(Node& page, int monsterType) {
    auto& stage = page.add(ui::picture("secLVeq-bg01.png"), at(0.5f, 0.57f));
    auto& monster = stage.add(Zombie::create(monsterType, 1, AttackForceEnum::Own));
    monster.setNumberVisiable(false);
    monster.setPosition({0.5f * stage.width(), 0.14f * stage.height()});
    monster.setScale(1.5f);
    page.add(ui::label(MonsterCreateData::getMonsterTypeName(monsterType), titleFont(25).fitted(180)), below(stage, 6));

    for (int type = 1; type <= kGeneTypeCount; ++type) {
        auto& slot = page.add(ui::button(fmt::format("secLVeq-Equip0{}.png", kSlotFrames[type - 1]),
                                         [this, type, monsterType] { equipItemCallback(type, monsterType); }),
                              slotPlacement(type).named(fmt::format("slot{}", type)));
        // The group on top of the button holds only the changing parts, so they can be cleared
        // without touching the frame or its callback.
        slots_.push_back({type, monsterType, &slot.add(ui::group(slot.size()), centered())});
    }
}

void GeneEquipLayer::updateEquipItemUI() {
    const GeneData& genes = GeneData::getInstance();
    // Counts over all pages, not just the one in view.
    int tipCount = 0;
    for (const Slot& slot : slots_) {
        const bool open = Hero::getInstance().getHeroLevel() >= getGeneLimitLevel(slot.type);
        slot.content->removeChildren();
        // A worn gene shows its picture. An empty slot gets a red point, and counts as a tip, only
        // when it is open and the warehouse has a gene for it. The lock is drawn last, so it lies
        // above a picture.
        if (const GeneStruct worn = genes.getEquipStruct(slot.type, slot.useFor); worn.id != -1) {
            slot.content->add(ui::picture(pictureOf(worn)), centered().named("icon"));
        } else if (open && genes.getGeneStruct(slot.type, slot.useFor).id != -1) {
            slot.content->add(ui::picture("redPoint.png"), at(0.92f, 0.92f).named("redPoint"));
            ++tipCount;
        }
        if (!open) slot.content->add(ui::picture("secLVeq-lock.png"), centered());
    }
    showTipCount_(tipCount);
}

void GeneEquipLayer::initProperty() {
    // GeneDetailLayer may call this on a tab whose pages are not built yet; there is no panel to
    // fill then.
    if (!pages_) return;
    const GeneBonuses sum = GeneData::getInstance().getAddPropertyByUseFor(pages_->currentPage());
    const float room = 0.88f * bonuses_->width();
    auto lines = ui::column(14, 0, ui::label(tr("L_sxts"), font(22).colored(color::kCyan).fitted(room)),
                            ui::line("buffBgLine.png", room));
    // All four lines are shown even at zero, so the panel keeps its layout from page to page.
    for (const auto& [property, value] : {std::pair{MonsterPropertyType::Attack, sum.attack},
                                          {MonsterPropertyType::Hp, sum.hp},
                                          {MonsterPropertyType::Defence, sum.defence},
                                          {MonsterPropertyType::ArmorBreak, sum.armourBreak}}) {
        lines->push(ui::label(GeneData::getMonsterPropertyDes(property, value), font(18).fitted(room)));
    }
    bonuses_->removeChildren();
    bonuses_->add(std::move(lines), inside(Anchor::Top, {0, 20}));
}

void GeneEquipLayer::equipItemCallback(int type, int useFor) {
    // A slot reacts only while its own page is the current one.
    if (useFor != pages_->currentPage() || !checkSlotOpen(type, kGenePopupZ)) return;
    const GeneData& genes = GeneData::getInstance();
    GeneStruct gene = genes.getEquipStruct(type, useFor);
    // The worn gene comes first, then the first fitting one in the warehouse, the same search that
    // decides the red point. With neither, the player is offered the gene dungeon.
    if (gene.id == -1) gene = genes.getGeneStruct(type, useFor);
    if (gene.id != -1) {
        present<GeneDetailLayer>(kGenePopupZ, gene);
    } else {
        confirm(tr("L_myjy"), [this] { ancestor<GeneLayer>()->jumpToGeneCopyLayer(); });
    }
}

}  // namespace game
