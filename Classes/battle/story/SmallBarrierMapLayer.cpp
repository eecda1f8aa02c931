/*
 * Shows one chapter's levels, stars, energy and award boxes, and lets the player claim a box or go
 * on to a fight. The constructor builds the frame; showData() builds the rest, at once if the
 * model has the chapter, otherwise when the reply to the request from onArrived() has been saved.
 * From then on updateUI() redraws from the model and the Hero record, so a change is written there
 * first and the refresh asked for afterwards. Claiming a box goes that way: receiveAwards() asks
 * the server, takeBox() books the award, and refreshLevelMap() redraws the screen if it is still
 * open.
 */
#include "battle/story/SmallBarrierMapLayer.h"

#include <array>

#include "base/Hero.h"
#include "base/rules/Progression.h"
#include "battle/MapData.h"
#include "battle/Screens.h"
#include "battle/story/LevelGrid.h"
#include "battle/story/PveSetArmyLayer.h"
#include "battle/story/StoryMapLayer.h"
#include "battle/story/showGoodsInfoBox.h"
#include "net/SocketChat.h"
#include "shell/Awards.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

/// In shares of the panel's height.
constexpr float kHeaderY = 0.928f;
// One height for each entry of kStarBoxes, from the top box down; addBox() picks it by the box's
// position.
constexpr std::array<float, kStarBoxes.size()> kBoxY{0.75f, 0.495f, 0.24f};
constexpr int kHubZ = 10;

GoodsConfig goodsIn(const MapAwardData& box) {
    return GameConfigData::getInstance().getFixedGoodData(box.goodsType, box.goodsCode);
}

// A buffLevel of 0 means that the box is shown as goods, any other level as a buff; describe()
// chooses in the same way.
std::string pictureOf(const MapAwardData& box) {
    return box.buffLevel == 0 ? GeneralMethod::getAwardPicName(goodsKey(box.goodsType, box.goodsCode))
                              : GeneralMethod::getBuffPicName(box.buffId);
}

Color labelColorOf(StarBoxState state) {
    constexpr Color kGray{150, 150, 150};
    if (state == StarBoxState::Claimed) return kGray;
    return state == StarBoxState::Ready ? color::kWhite : color::kRed;
}

DetailedMsgLayer::Ptr describe(const MapAwardData& box) {
    if (box.buffLevel == 0) {
        const GoodsConfig goods = goodsIn(box);
        return DetailedMsgLayer::createWithShowGoodsDetail(pictureOf(box), tr(goods.name), box.count, tr(goods.desc));
    }
    const PveBuffConfig buff = GameConfigData::getInstance().getFixedPveBuffData(box.buffId, box.buffLevel);
    return DetailedMsgLayer::createPveBuffDetail(pictureOf(box), GeneralMethod::getBuffName(box.buffId), buff.level,
                                                 buffEffectText(buff));
}

/// The box is the player's whether or not its screen is still open.
void takeBox(int chapter, const MapAwardData& box) {
    // Marked as received before the refresh below, because updateUI() works out each box's state
    // from the model's list of received ones.
    MapData::getInstance().updateReceiveAwartData(chapter, box.star);
    if (box.goodsCode != 0) {
        Hero::getInstance().updateMaterial(box.goodsCode, box.goodsType, box.count, true);
        toast(tr("L_gxhd", {{"name", tr(goodsIn(box).name)}}));
    } else {
        Hero::getInstance().updateHeroBuff(box.buffId, box.buffLevel);
        // The strip of buffs is drawn from what the hero holds, so it is redrawn only after
        // updateHeroBuff(). The story map may be closed by now, and then there is nothing to
        // redraw.
        if (auto* map = StoryMapLayer::getInstance()) map->updateBuff();
        toast(tr("L_gxhd", {{"name", GeneralMethod::getBuffName(box.buffId)}}));
    }
    refreshLevelMap();
}

}  // namespace

void refreshLevelMap() {
    if (auto* map = SmallBarrierMapLayer::getInstance()) map->updateUI();
}

void closeLevelMap() {
    if (auto* map = SmallBarrierMapLayer::getInstance()) map->close();
}

SmallBarrierMapLayer::SmallBarrierMapLayer(int chapter, std::string title)
    : FullScreen("map_bg.jpg"), chapter_(chapter), title_(std::move(title)) {
    setName("levelMap");
    auto& bar = add(ui::picture("topTextBg.png"), inside(Anchor::TopRight));
    bar.add(ui::label(tr("L_zxjq"), titleFont(32).fitted(0.62f * bar.width())), at(0.47f, 0.54f));
    add(ui::button("closeBn.png", [this] { close(); }), inside(Anchor::TopRight).named("close"));
    onBackKey([this] { close(); });

    panel_ = &add(ui::picture("secLvMapSeBg.png"), at(0.5f, 0.42f).z(1));
    auto& track = panel_->add(ui::picture("storyEnergyBg.png"), at(0.39f, kHeaderY, Anchor::Left));
    energyBar_ = &track.add(ui::picture("userpowerBar-M.png"), inside(Anchor::Right, {4, 0}));
    energy_ = &energyBar_->add(ui::label("", font(18).outlined()), centered().named("energy"));
    panel_->add(ui::label(tr("L_yhq"), font(20).colored(color::kSteel).fitted(0.14f * panel_->width())),
                at(0.86f, kHeaderY, Anchor::Right));
    showEnergy();
    // When the model has the chapter, this sets grid_, and onArrived() then sends no request.
    if (MapData::getInstance().isSamllMpaData(chapter_)) showData();
}

void SmallBarrierMapLayer::onArrived() {
    if (grid_) return;
    request(SocketRequestType::GetChapterProgress, {{"chapter", chapter_}}, &SmallBarrierMapLayer::serverBackData);
}

void SmallBarrierMapLayer::serverBackData(const Reply& reply) {
    if (!accepted(reply, Success::NotPositive)) return;
    // Saved before showData(), which ends in updateUI() and reads the chapter back from the model,
    // not from the reply.
    MapData::getInstance().saveAllSamllMapData(readChapterDetail(chapter_, reply.json()));
    showData();
}

// Runs once in a screen's life, from the constructor or from the reply: it adds new nodes without
// removing older ones. Later changes go through updateUI().
void SmallBarrierMapLayer::showData() {
    const Size panel = panel_->size();
    panel_->add(ui::label(title_, titleFont(22).fitted(0.32f * panel.width)), at(0.05f, kHeaderY, Anchor::Left));
    stars_ = &panel_->add(ui::label("", font(20)), at(0.915f, kHeaderY).named("chapterStars"));
    boxes_ = &panel_->add(ui::group(panel), atZ(1));
    grid_ = &panel_->add(std::make_unique<LevelGrid>(Size{0.81f * panel.width, 0.84f * panel.height}, chapter_,
                                                     [this](int level) { readyToGight(level); }),
                         at(0.01f, 0.025f, Anchor::BottomLeft).z(2));
    grid_->setTouchEnabled(Hero::getInstance().getNewBieGuide() != NewbieGuideStage::Pve);
    updateUI();
}

void SmallBarrierMapLayer::showEnergy() {
    const int energy = Hero::getInstance().getPower();
    energyBar_->setFill(ui::shareOf(energy, kEnergyCeiling));
    energy_->setText(fmt::format("{}/{}", energy, kEnergyCeiling));
}

void SmallBarrierMapLayer::updateUI() {
    showEnergy();
    // Until showData() has run, only the energy can be refreshed. grid_ is the last of the three
    // late pointers to be set, so this one check covers stars_ and boxes_ too.
    if (!grid_) return;

    const smallMapData detail = MapData::getInstance().getSamllMpaData(chapter_);
    const int stars = MapData::getInstance().getSamllMapStar(chapter_);
    stars_->setText(fmt::format("{}/{}", stars, kStarsPerChapter));
    grid_->show(detail.levels);

    // The boxes are made anew each time, since a button keeps the state that it was built with.
    boxes_->removeChildren();
    // The shorter list decides: two awards give two boxes, and awards beyond the length of
    // kStarBoxes are not shown.
    for (std::size_t index = 0; index < std::min(detail.awards.size(), kStarBoxes.size()); ++index) {
        MapAwardData box = detail.awards[index];
        // The star count comes from the award's position in the list, not from the award itself.
        // It then names the box, and is what receiveAwards() sends and takeBox() marks as
        // received.
        box.star = kStarBoxes[index];
        addBox(static_cast<int>(index), box, starBoxState(box.star, stars, detail.received));
    }
}

void SmallBarrierMapLayer::addBox(int index, const MapAwardData& box, StarBoxState state) {
    auto& item = boxes_->add(ui::button("wareIconNoneBg.png", [this, box, state] { receiveAwards(box, state); }),
                             at(0.9f, kBoxY[index]).named(fmt::format("box{}", box.star)));
    auto& content = item.add(ui::picture(pictureOf(box)), centered());
    content.setTint({166, 166, 166});
    if (state == StarBoxState::Claimed) GeneralMethod::changeNodeGray(&content);
    item.add(ui::label(fmt::format("X{}", box.count), font(18).outlined()), inside(Anchor::BottomRight, {8, 6}));
    boxes_->add(ui::row(2, ui::picture("secLvMapStarOn.png", {22, 22}),
                        ui::label(std::to_string(box.star), font(22).colored(labelColorOf(state)))),
                below(item, 1));

    // Only a box that can be claimed glows: the sprite stays hidden for 1.5 seconds, plays its
    // frames, and starts over.
    if (state != StarBoxState::Ready) return;
    item.add(std::make_unique<Sprite>(), centered().z(10).named("glow"))
        .run(act::forever(
            {act::hide(), act::delay(1.5f), act::show(), GeneralMethod::createAnimate("mapReward_", 1, 5, 0.12f)}));
}

void SmallBarrierMapLayer::receiveAwards(const MapAwardData& box, StarBoxState state) {
    // A box that is already claimed, or not yet earned, only tells what it holds; nothing is sent.
    if (state != StarBoxState::Ready) {
        present(describe(box), z::kToast);
        return;
    }
    // The callback holds copies of the chapter and the box and does not touch `this`, so the award
    // is still booked when the reply comes after the screen has closed.
    SocketChat::getInstance().sendInfoToServer(SocketRequestType::ReceivePveAward,
                                               {{"chapter", chapter_}, {"star", box.star}},
                                               [chapter = chapter_, box](const Reply& reply) {
                                                   if (accepted(reply, Success::NotPositive)) takeBox(chapter, box);
                                               });
}

void SmallBarrierMapLayer::readyToGight(int level) {
    NewbieGuideManager::showNewGuide(GuideStep::Pve_4);
    // Added as a child of this screen, above the panel, so it goes when the chapter's screen goes.
    add(std::make_unique<PveSetArmyLayer>(ArmyOrder{ForceType::Story, chapter_, level}), atZ(kHubZ));
}

}  // namespace game
