/*
 * Prepares the attack on one dungeon stage: the player picks goods, sees the rewards and the
 * enemies, and goes on to the battle preparation. The constructor lays out the bottom edge first,
 * and the list takes the space above it. Each Item keeps its chosen flag together with the label
 * and button that show it. Using a good only flips that flag; both flags leave this screen when
 * atkItemCallback passes them on. Buying is a separate request, and its accepted reply redraws
 * both rows.
 */
#include "alliance/dungeon/UnionPveAtkLayer.h"

#include <algorithm>

#include "alliance/UnionData.h"
#include "alliance/UnionTexts.h"
#include "alliance/UnionWidgets.h"
#include "alliance/rules/UnionDungeon.h"
#include "base/Hero.h"
#include "battle/Screens.h"
#include "production/MonsterCreateData.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/EvenWrap.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"
#include "shell/rules/Goods.h"

namespace game {
namespace {

constexpr float kWidth = 780;
constexpr int kItemPrice = 98;
/// The pictures of a monster type's attack and health are numbered from these.
constexpr int kAttackPictures = 4;
constexpr int kHealthPictures = 8;

int stockOf(int code) {
    return Hero::getInstance().getDataFromBackpack(code, kUnionPveGoodsType).number;
}

/// The toggle is widened, within bounds, until both of its captions are set at their full size, so that the word for
/// using an item reads as large as the one for putting it back.
float toggleWidth(float pictureWidth) {
    constexpr float kWidest = 1.25f;
    const auto needed = [](std::string_view key) {
        return ui::Button::widthToHold(Label::measure(tr(key), ui::Button::kCaptionStyle).width);
    };
    // Never narrower than the picture and never wider than 1.25 times it. For a picture of 100, a
    // caption that needs 110 gives 110, and one that needs 140 stops at 125.
    return std::min(kWidest * pictureWidth, std::max({pictureWidth, needed("L_shiyong"), needed("L_fq")}));
}

NodePtr heading(std::string_view key) {
    return ui::plate("questTextBg.png", tr(key), font(22).colored(color::kCyan));
}

NodePtr rewardBox(int stageNumber) {
    auto box = ui::frame("KK.png", {kWidth, 2_own});
    const TextStyle style = font(20).fitted(0.9f * kWidth);
    box->add(ui::column(6, 0, ui::label(tr("L_lmjy") + std::to_string(stageNumber), style),
                        ui::label(tr("L_jhbs", {{"num", stageNumber}}), style)),
             at(0.03f, 0.5f, Anchor::Left));
    return box;
}

NodePtr skillFigure(int picture, int value) {
    auto icon = ui::icon(fmt::format("skill-{}.png", picture));
    icon->setScale(0.45f);
    return ui::row(6, std::move(icon), ui::label(std::to_string(value)));
}

NodePtr createMonsterSpr(const MonsterStruct& configured, int standing, std::pair<int, int> figures) {
    auto box = ui::frame("KK.png", {kWidth / 2 - 6, 2.6_own});
    // Type 0 marks a slot without monsters; it gets the unknown picture and no name, count or
    // figures.
    const bool empty = configured.type == 0;
    auto& icon = box->add(
        empty ? ui::icon("armyUnknown.png")
              : GeneralMethod::getAwardWithIcon(fmt::format("Monster_{}_{}", configured.type, configured.level)),
        inside(Anchor::Left, {12, 0}));
    if (empty) return box;

    auto& strip = box->add(ui::frame("kj2.png", {box->width() - icon.box().right() - 16, 34}), rightOf(icon, 8, 1));
    // Made before the name, because the name is shrunk to whatever width the count leaves in the
    // strip.
    auto count = ui::label(fmt::format("({}/{})", configured.count, standing), font(20).colored(color::kPaleYellow));
    auto name = ui::label(MonsterCreateData::getMonsterName(configured.type, configured.level),
                          font(20).fitted(strip.width() - count->width() - 16));
    strip.add(ui::row(6, std::move(name), std::move(count)), centered());
    // The figures are attack first, then health. For type 2 the pictures are skill-6 and skill-10.
    box->add(ui::row(40, skillFigure(configured.type + kAttackPictures, figures.first),
                     skillFigure(configured.type + kHealthPictures, figures.second)),
             below(strip, 8));
    return box;
}

NodePtr enemyGrid(int chapter, int level) {
    UnionCopyStruct config = GameConfigData::getInstance().getFixedUnionCopyData(chapter, level);
    std::vector<MonsterStruct> standing = UnionData::getInstance().getPveStruct(chapter, level).monsters;
    // All three lists are brought to the same length, so the loop can index them by slot even
    // where the configuration or the model has fewer entries. The added entries are blank and are
    // drawn as empty slots. The lists are copies, so the padding does not reach the stored data.
    config.monsters.resize(kArmySlots);
    config.pairs.resize(kArmySlots);
    standing.resize(kArmySlots);

    constexpr Size kCell{kWidth / 2, 113};
    NodePtr grid = ui::group({kWidth, 3 * kCell.height});
    for (int slot = 0; slot < kArmySlots; ++slot)
        grid->add(createMonsterSpr(config.monsters[slot], standing[slot].count, config.pairs[slot]),
                  armySlotCell(slot, kCell));
    return grid;
}

}  // namespace

// Looks up the stock anew on every call, so it serves after a purchase as well as after a toggle.
// Both pointers must be set before the first call; createPropsSpr sees to that.
void UnionPveAtkLayer::Item::show() const {
    stock->setText(captioned("M_yy_1", stockOf(code)));
    toggle->setFaces({.normal = used ? "secLVbotBn2.png" : "secLVbotBn1.png"});
    toggle->setCaption(tr(used ? "L_fq" : "L_shiyong"));
}

UnionPveAtkLayer::UnionPveAtkLayer(int chapter, int level)
    : UnionScreen("L_lmfb"), chapter_(chapter), level_(level), itemA_{kUnionPveGoodsA}, itemB_{kUnionPveGoodsB} {
    const int used = UnionData::getInstance().getAttackPveTimes();
    const int limit = UnionData::getInstance().getAttackPveLimit();
    auto& fight = panel().add(ui::button("secLVArmyBn01.png", tr("P_tz"), [this] { atkItemCallback(); }),
                              at(0.95f, 0.04f, Anchor::BottomRight).named("challenge"));
    // At the limit the button is disabled: with 3 of 3 attacks used, 3 < 3 is false.
    fight.setEnabled(used < limit);
    panel().add(ui::label(fillNumbers(tr("L_jrtz"), {used, limit}), font(22)),
                atPoint(0.06f * panel().width(), fight.box().center().y, Anchor::Left));
    // The separator is placed by the top of the button, and the list by the separator, so the
    // order of these steps matters.
    initScrollView(panel().add(ui::picture("fengexian.png"), atPoint(panel().width() / 2, fight.box().top() + 6)));
}

void UnionPveAtkLayer::initScrollView(const Node& separator) {
    // The list reaches from the separator up to 0.87 of the panel's height.
    auto& list = panel().add(ui::list({separator.width(), 0.87f * panel().height() - separator.box().top()}, 6),
                             above(separator));
    list.append(heading("L_djsy"));
    list.append(createPropsSpr(itemA_));
    list.append(createPropsSpr(itemB_));
    list.append(heading("L_jbjl"));
    list.append(rewardBox(unionPveStageNumber(chapter_, level_)));
    list.append(heading("L_blxx"));
    list.append(enemyGrid(chapter_, level_));
}

NodePtr UnionPveAtkLayer::createPropsSpr(Item& item) {
    const std::string key = goodsKey(kUnionPveGoodsType, item.code);
    auto row = ui::frame("KK.png", {kWidth, 3_own});
    auto& icon = row->add(GeneralMethod::getAwardWithIcon(key), at(0.085f, 0.6f));
    // The label starts empty and the toggle without a caption; item.show() fills in both once the
    // two pointers are stored.
    item.stock = &row->add(ui::label("", font(18).fitted(120)), at(0.085f, 0.15f).named("haveLabel"));
    // The reference stays valid because item is itemA_ or itemB_, which live as long as this
    // screen.
    auto toggle = ui::button("secLVbotBn1.png", [this, &item] { useItemCallback(item); });
    // The width covers both captions from the start, so the room measured below still holds after
    // the caption changes.
    toggle->setSize({toggleWidth(toggle->width()), toggle->height()});
    item.toggle = &row->add(std::move(toggle),
                            at(0.98f, 0.5f, Anchor::Right).scaled(0.85f).named(fmt::format("use{}", item.code)));
    item.show();

    // The 36 is made up of the gap of 24 between icon and name and 12 left free before the toggle.
    const float room = item.toggle->box().left() - icon.box().right() - 36;
    auto& name = row->add(ui::label(GeneralMethod::getAwardName(key), font(20).colored(color::kGold).fitted(room)),
                          rightOf(icon, 24, 1).offset(0, -4));
    const std::string describe = GeneralMethod::getAwardDescribe(key);
    // Its lines break evenly, so that no lone word is left on the last.
    const TextStyle style = font(18);
    // Wrapped first at the even width, then shrunk if the text is still larger than the room or
    // higher than 70.
    row->add(ui::label(describe, style.wrapped(evenWrapWidth(describe, style, room)).fitted(room, 70)),
             below(name, 6, 0));
    return row;
}

void UnionPveAtkLayer::useItemCallback(Item& item) {
    // With nothing in stock the press offers a purchase and leaves the flag alone. Buying does not
    // choose the good either: the player has to press the toggle again afterwards.
    if (stockOf(item.code) < 1) {
        confirm(tr("L_hfbsgm", {{"name", GeneralMethod::getAwardName(goodsKey(kUnionPveGoodsType, item.code))}}),
                [this, code = item.code] { buyDefineItemCallback(code); });
        return;
    }
    item.used = !item.used;
    item.show();
}

void UnionPveAtkLayer::buyDefineItemCallback(int code) {
    // Ends here, before anything is sent, when the check of the price against the player's gold
    // fails.
    if (!GeneralMethod::checkGoldNumber(kItemPrice)) return;
    request(SocketRequestType::BuyGoods, {{"type", kUnionPveGoodsType}, {"code", code}},
            &UnionPveAtkLayer::BuyGoodsOperateCompleted);
}

void UnionPveAtkLayer::BuyGoodsOperateCompleted(const Reply& reply) {
    if (!accepted(reply, Success::MinusOne, kErrorCodeUntitled)) return;
    // The handler is not told which good was bought, so both rows read their stock again.
    itemA_.show();
    itemB_.show();
}

void UnionPveAtkLayer::atkItemCallback() {
    // The chapter, level and flags are members of this screen, so they are handed over before it
    // closes.
    openUnionCopyPreparation(chapter_, level_, itemA_.used, itemB_.used);
    close();
}

}  // namespace game
