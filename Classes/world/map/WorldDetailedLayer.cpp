/*
 * Shows the card of one building and leads on to what the player can do with it. While the card is
 * built, initTerrain() draws the surrounding land and returns the terrain that counts in a fight,
 * whose effects initAttackEffectLabel() then lists. The player's own base offers only the way in;
 * other buildings offer scouting, a bookmark and either attack or garrison. The actions work on
 * the copy of the building taken when the card opened. A scout report is handled by a free
 * function, which needs nothing from the popup.
 */
#include "world/map/WorldDetailedLayer.h"

#include "base/Hero.h"
#include "base/Screens.h"
#include "engine/core/Utf8.h"
#include "net/SocketChat.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/mail/MailData.h"
#include "world/Screens.h"
#include "world/map/CollectionTypeLayer.h"
#include "world/map/TileViews.h"
#include "world/rules/MapRules.h"

namespace game {
namespace {

constexpr int kHubZ = 50;

constexpr float kCell = 68;
constexpr Vec2 kSquareCentre{150, 198};
constexpr float kHeadingY = 322;
constexpr float kActionsY = 52;
/// The column to the right of the terrain square.
constexpr float kSideCentre = 440;
constexpr float kSideWidth = 290;

constexpr TextStyle kHeading = font(22).colored(color::kCyan);

/// Empty for an unknown terrain.
std::string getTerrainFileName(TerrainType terrain) {
    constexpr std::array kPictures{"terrain-marrsh.png",  "terrain-plain.png",  "terrain-hilly.png",
                                   "terrain-forests.png", "terrain-desert.png", "terrain-city.png"};
    // Terrains count from 1 in the order of kPictures: 1 gives the first picture and 6 the last,
    // while 0 or 7 falls outside and gives an empty name.
    const int index = static_cast<int>(terrain) - 1;
    return index >= 0 && index < std::ssize(kPictures) ? kPictures[index] : "";
}

void getDetectDataRequestCompleted(const Reply& reply) {
    if (reply.code() == static_cast<int>(ScoutRefusal::Protected)) alert(tr("L_wjbh"));
    if (reply.code() == static_cast<int>(ScoutRefusal::MovedAway)) alert(tr("L_wjbq"));
    // Only the two refusals above are explained here; another failed reply ends without a message
    // from this function.
    if (!reply.ok()) return;

    // Filed as already read, because it is opened at once below.
    EMailData report{.id = reply["id"].asInt(),
                     .haveRead = 1,
                     .type = reply["title"]["type"].asInt(),
                     .sender = "0",
                     .content = reply["report"].dump(),
                     .time = reply["report"]["time"].asString()};
    // Set before the report is filed and opened, so that both see the target.
    report.setTarget(reply["title"]["target"].asString());
    MailData::getInstance().insertOneReport(report);
    openReport(report, ReportViewKind::FreshScout);
}

}  // namespace

// Does nothing when no card is open, so a caller need not check first.
void closeTileDetail() {
    if (auto* popup = WorldDetailedLayer::getInstance()) popup->close();
}

WorldDetailedLayer::WorldDetailedLayer(WorldBuilding building)
    : Popup({.picture = "secLVchaArmyBgN.png", .size = {0.716_own, 1.8_own}, .dim = 150}),
      building_(std::move(building)) {
    // From here on the data is in building_ alone, as the parameter has been moved from.
    setName("tileDetail");
    addHeader();
    initAttackEffectLabel(initTerrain());
    isOwnBase(building_) ? addOwnBaseActions() : addActions();
}

void WorldDetailedLayer::addHeader() {
    constexpr float kTextWidth = 300;
    constexpr float kMiddle = 418;
    panel().add(buildingPortrait(building_), atPoint(100, kMiddle));
    auto lines =
        ui::column(4, 0, ui::label(utf8::withoutFormatCharacters(building_.name), titleFont(28).fitted(kTextWidth)),
                   ui::label(fmt::format("LV.{}", building_.level), font(22).colored(color::kPaleYellow)));
    if (building_.isBase()) {
        const TextStyle style = font(20).fitted(kTextWidth);
        lines->push(ui::label(withColon(tr("W_ch"), Hero::getRankName(building_.rank)), style));
        lines->push(ui::label(captioned("L_zdl", GeneralMethod::changeFloatToString(building_.power)), style));
    }
    panel().add(std::move(lines), atPoint(182, kMiddle, Anchor::Left));
    // Mail needs another player to receive it, so resource points and the player's own base get no
    // button.
    if (building_.isBase() && !isOwnBase(building_)) {
        panel().add(ui::button("mailIconBn.png", [this] { sendEmailItemCallback(); }),
                    at(1, 1).offset(-108, -38).named("mail"));
    }
    panel().add(ui::line("fengexian.png", 0.9f * panel().width()), atPoint(panel().width() / 2, kHeadingY + 22));
}

// Draws the three by three tiles around the building and returns the terrain whose effects apply:
// City for the player's own base, otherwise the neighbouring tile in the attack direction. If the
// square is not to be had, only the heading is drawn and the result is None.
TerrainType WorldDetailedLayer::initTerrain() {
    panel().add(ui::label(tr("L_dxsm"), kHeading.fitted(3.4f * kCell)), atPoint(kSquareCentre.x, kHeadingY));
    const auto square = WorldMapData::getIntence().getSquareArray(building_.position);
    if (!square) return TerrainType::None;
    // Steps run from -1 to 1 but the array from 0 to 2, so the step (-1, 1) reads [0][2].
    const auto terrainAt = [&square](Vec2 step) {
        return (*square)[static_cast<int>(step.x) + 1][static_cast<int>(step.y) + 1];
    };

    for (int cell = 0; cell < 9; ++cell) {
        // Goes through the columns from left to right, each from top to bottom: cell 0 is (-1, 1),
        // cell 4 the building's own tile (0, 0), cell 5 is (0, -1) and cell 8 is (1, -1).
        const Vec2 step(cell / 3 - 1, 1 - cell % 3);
        const TerrainType terrain = terrainAt(step);
        // A tile without terrain has no picture or description to offer, so it leaves a gap in the
        // square.
        if (terrain == TerrainType::None) continue;
        const std::string place = fmt::format("({})", tileText(building_.position + step));
        // The terrain's name goes before the place, a space apart.
        const auto terrainItemCallback = [=] { present(DetailedMsgLayer::create(terrain, " " + place), z::kAlert); };
        panel().add(ui::button(getTerrainFileName(terrain), terrainItemCallback),
                    atPoint(kSquareCentre + step * kCell).z(1).named(place));
    }
    panel().add(ui::picture("terrain-Pick.png"), atPoint(kSquareCentre));
    // Nobody marches from the base to itself, so there is no direction to work out and no arrow.
    if (isOwnBase(building_)) return TerrainType::City;

    const AttackDirection direction = getAttackDirection(Hero::getInstance().getPositionInWorld(), building_.position);
    const Vec2 step = stepTowards(direction);
    const bool diagonal = step.x != 0 && step.y != 0;
    auto& arrow = panel().add(ui::picture("terrain-A.png"),
                              atPoint(kSquareCentre + step * (kCell / 4), Anchor::Bottom).z(2).named("arrow"));
    // Each further direction turns the arrow by 45 degrees: value 1 gives 90, value 3 gives 0.
    // This holds only while the values of AttackDirection go round the compass in order.
    arrow.setRotation(135 - 45.f * static_cast<int>(direction));
    // The middle of a diagonal neighbour is about 96 away instead of 68, so the arrow is drawn
    // longer there.
    arrow.setScale(1, diagonal ? 2 : 1);
    return terrainAt(step);
}

void WorldDetailedLayer::initAttackEffectLabel(TerrainType attackTerrain) {
    panel().add(ui::label(tr(isOwnBase(building_) ? "L_fhyx" : "L_gjyx"), kHeading.fitted(kSideWidth)),
                atPoint(kSideCentre, kHeadingY));
    auto& box = panel().add(ui::frame("KK.png", {kSideWidth, 104}),
                            atPoint(kSideCentre, kSquareCentre.y + 1.5f * kCell, Anchor::Top).named("effects"));
    float share = 0.7f;
    // The lines sit at 0.7 and 0.3 of the box's height. A third would land at -0.1, below the
    // frame, so there is room for two.
    for (const TerrainEffect& effect : terrainEffects(attackTerrain)) {
        const std::string name = effect.nameKey.empty() ? "" : tr(effect.nameKey);
        const Color color = effect.percent < 0 ? color::kRed : color::kGreen;
        box.add(ui::label(tr("L_dxmh", {{"name", name}}), font(22).fitted(0.58f * kSideWidth)),
                at(0.08f, share, Anchor::Left));
        // The sign is written for gains too: 10 reads "+10%" and -5 reads "-5%". Zero reads "+0%"
        // and is green.
        box.add(ui::label(fmt::format("{:+}%", effect.percent), font(22).colored(color)),
                at(0.92f, share, Anchor::Right));
        share -= 0.4f;
    }
}

void WorldDetailedLayer::addActions() {
    const auto addAction = [this](std::string_view key, std::string name, float share, std::function<void()> action) {
        panel().add(ui::button("secLVHealthBn01.png", tr(key), std::move(action)),
                    atPoint(share * panel().width(), kActionsY).named(std::move(name)));
    };
    addAction("L_zc", "scout", 0.3f, [this] { detectItemCallback(); });
    // Garrison and attack share one place and one name slot on the card, so exactly one of them is
    // added.
    if (isAllied(building_)) {
        addAction("L_zs", "garrison", 0.7f, [this] { defendItemCallback(); });
    } else {
        addAction("M_gj", "attack", 0.7f, [this] { attackItemCallback(); });
    }
    initCollectItem();
}

// Called from addActions() alone, so the player's own base has no bookmark button.
void WorldDetailedLayer::initCollectItem() {
    panel().add(tileButton(building_.position, tr("L_sc"), [this] { collectItemCallback(); }),
                atPoint(kSideCentre, 142).named("bookmark"));
}

void WorldDetailedLayer::addOwnBaseActions() {
    panel().add(ui::label(coordinatesText(building_.position), font(22).fitted(kSideWidth)), atPoint(kSideCentre, 146));
    auto& enter = panel().add(ui::button("secLVHealthBn01.png", tr("L_jrjd"), [this] { enterTheBaseItemCallback(); }),
                              atPoint(panel().width() / 2, kActionsY).named("enterBase"));
    // The card's one answer.
    panel().onConfirmKey([&enter] { enter.click(); });
}

void WorldDetailedLayer::attackItemCallback() {
    if (building_.isProtected) {
        alert(tr("L_wfgj"));
        return;
    }
    openMarchHub(building_.position, building_.terrain, false, kHubZ);
}

// Unlike an attack this does not ask about protection, so a protected ally can still be
// garrisoned. The true sets the march apart from an attack.
void WorldDetailedLayer::defendItemCallback() {
    openMarchHub(building_.position, building_.terrain, true, kHubZ);
}

// Tests protection first, then the means, and asks only when both allow it. At a cost of 500, a
// player with 499 gets the alert and one with 500 gets the question. Nothing is deducted here.
void WorldDetailedLayer::detectItemCallback() {
    const int cost = GameConfigData::getInstance().getFixedCheckSpendData(building_.level).spend;
    if (building_.isProtected) {
        alert(tr("L_wfzc"));
    } else if (Hero::getInstance().getHeroData().getInfect() < cost) {
        alert(tr("L_zcbz"));
    } else {
        confirm(tr("L_zhenc", {{"num", cost}}), [this] { detectDefineCallback(); });
    }
}

void WorldDetailedLayer::detectDefineCallback() const {
    // The report is paid for, so it is filed even if the popup has gone.
    SocketChat::getInstance().sendInfoToServer(
        SocketRequestType::CheckTarget,
        {{"targetX", static_cast<int>(building_.position.x)}, {"targetY", static_cast<int>(building_.position.y)}},
        getDetectDataRequestCompleted);
}

void WorldDetailedLayer::sendEmailItemCallback() {
    openMailComposer(building_.name);
}

void WorldDetailedLayer::collectItemCallback() {
    // The building is handed over before close(), since building_ belongs to this popup.
    present<CollectionTypeLayer>(z::kAlert, building_);
    close();
}

void WorldDetailedLayer::enterTheBaseItemCallback() {
    hud::jumpToPlayerMapFromWroldMapLayer();
    close();
}

}  // namespace game
