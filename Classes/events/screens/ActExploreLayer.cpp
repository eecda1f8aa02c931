/*
 * Shows the explore event on one page that is rebuilt from ActivityData after each accepted
 * explore. The page holds the latest prizes, the map and three offers, while the banner lies on
 * the panel and survives the rebuild. A tap on an offer is checked here for gems and VIP uses,
 * then sent; the reply opens the prizes and redraws the page. Whether the free explore is still
 * open decides which offers can be tapped.
 */
#include "events/screens/ActExploreLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "events/ActivityData.h"
#include "events/rules/Offers.h"
#include "events/screens/ActShowExploreGoodsLayer.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr int kRecentPrizes = 5;
/// Along the road of the map's picture.
constexpr std::array<Vec2, kExploreLevels> kLevelPlaces{{{0.2f, 0.62f}, {0.4f, 0.46f}, {0.6f, 0.64f}, {0.8f, 0.48f}}};

const ActivityData& model() {
    return ActivityData::getInstance();
}

bool isExploreFree() {
    return model().getExploreFree() != 0;
}

void showFixedExploreGoods(int level) {
    present<ActShowExploreGoodsLayer>(z::kAlert, model().getFixedLevelExploreData(level), tr("L_tsyjTips_8"));
}

void tipsBtn() {
    present(DetailedMsgLayer::createHelp("L_tsyjTips_9"), z::kToast);
}

/// Marks the level that was reached with a bobbing arrow.
void exploreAnimation(Node& map, const Node& level) {
    // The arrow's place is computed from the level's position, so both must be children of the
    // same map. It rises by 10 and returns to the same point, which lets the loop repeat without
    // drifting.
    const Vec2 rest = level.position() - Vec2{0, 0.42f * level.height()};
    map.add(ui::picture("bsJT.png"), atPoint(rest).z(10).named("bsJt"))
        .run(act::forever({act::moveTo(1, rest + Vec2{0, 10}), act::moveTo(1, rest)}));
}

}  // namespace

// The page is a reference and so must be made in the initializer list, before the body fills it.
// The explore settings are requested only while none are loaded.
ActExploreLayer::ActExploreLayer() : EventScreen(ActivityId::Explore), page_(addPage()) {
    if (model().getExploreConfigVectorSize() == 0) request(GameOperateType::ExploreConfig, {}, {});
    Node& banner =
        addBanner(panel(), {.picture = "wzbg.png", .illustration = "YJTS.png", .detailsKey = "L_tsyjTips_1"});
    addHelp(banner, tipsBtn).setSilent();
    updateReceiveUI();
}

// Throws the whole page away and builds it again, so no reference to a node on it may be kept
// across this call. The offers depend on gems, free use and VIP uses, which an explore can change.
void ActExploreLayer::updateReceiveUI() {
    page_.removeChildren();
    addRecentPrizes();
    addMap();
    addOffer(ExploreKind::Single, "L_tsyjTips_3", 0.2f);
    addOffer(ExploreKind::TenFold, "L_tsyjTips_4", 0.5f);
    addOffer(ExploreKind::Vip, "L_tsyjTips_5", 0.8f);
}

void ActExploreLayer::addRecentPrizes() {
    Node& strip = page_.add(box(72), at(0.5f, 0.585f).named("recentPrizes"));
    strip.add(ui::label(tr("L_tsyjTips_2"), font(20).colored(color::kCyan).fitted(170)), at(0.03f, 0.5f, Anchor::Left));
    const std::vector<ExplorePrize>& records = model().exploreRecords();
    // New records stand at the end, so the strip reads backwards: of 8 records it shows indexes 7
    // down to 3, at 0.29 to 0.69 of the width. Without records only the caption appears.
    for (int i = 0; i < std::min<std::ptrdiff_t>(kRecentPrizes, std::ssize(records)); ++i) {
        const ExplorePrize& prize = records.rbegin()[i];
        strip.add(GeneralMethod::getAwardWithIconNumber(prize.key, prize.number),
                  at(0.29f + 0.1f * static_cast<float>(i), 0.52f).scaled(0.8f));
    }
}

void ActExploreLayer::addMap() {
    Node& map = page_.add(ui::picture("BG.png"), at(0.5f, 0.515f, Anchor::Top));
    for (int level = 1; level <= kExploreLevels; ++level) {
        // Levels count from 1, and their pictures carry even numbers: level 3 uses map_c_6.png and
        // the place at index 2.
        const std::string picture = fmt::format("map_c_{}.png", 2 * level);
        const Vec2 place = kLevelPlaces[level - 1];
        auto& button = map.add(ui::button(picture, [level] { showFixedExploreGoods(level); }),
                               at(place.x, place.y).scaled(0.75f).named(fmt::format("ruins{}", level)));
        button.setSilent();
        // A level not yet reached is covered with a gray copy of its picture. Its button is not
        // disabled, as the goods of every level may be looked at.
        if (level > model().getNormalLevel()) {
            GeneralMethod::changeNodeGray(&button.add(ui::picture(picture), centered().named("off_Btn")));
        }
        if (level == model().getNormalLevel()) exploreAnimation(map, button);
    }
}

void ActExploreLayer::addOffer(ExploreKind kind, std::string_view captionKey, float center) {
    const bool isFree = kind == ExploreKind::Single && isExploreFree();
    auto& button = page_.add(ui::button(isFree ? "secLVbotBn1.png" : "secLVbotBn2.png",
                                        tr(isFree ? "L_mf" : captionKey), [this, kind] { sendToServerInfo(kind); }),
                             at(center, 0.088f).scaled(0.9f).named(fmt::format("explore{}", static_cast<int>(kind))));
    // While the free explore is open, only the single offer is enabled, so it has to be used
    // before gems can be spent.
    button.setSilent().setEnabled(isFree || !isExploreFree());

    const Hero& hero = Hero::getInstance();
    const int price = explorePrice(kind);
    const TextStyle style = font(24).colored(price > hero.getHeroGems() ? color::kRed : color::kWhite);
    auto& tag = page_.add(gems(ui::label(std::to_string(price), style)), above(button, 6));
    if (kind == ExploreKind::Vip) {
        tag.space(8);
        tag.push(ui::label("VIP", font(22).colored(color::kOrange)));
        // Uses so far against the VIP level, which is the limit: one use at VIP level 3 reads
        // (1/3).
        tag.push(ui::label(fmt::format("({}/{})", model().getVipExploreTimes(), hero.getVipLevel()), font(22)));
    } else {
        page_.add(ui::picture("LD.png"), atPoint(tag.x(), tag.box().bottom()));
    }
}

// Checks the offer again at the time of the tap. Gems are checked before the VIP limit, so a
// player short of both does not get the toast about the limit. At VIP level 0 the limit is 0, and
// the VIP offer is refused from the start.
void ActExploreLayer::sendToServerInfo(ExploreKind kind) {
    const bool isFree = kind == ExploreKind::Single && isExploreFree();
    if (!isFree && !GeneralMethod::checkGoldNumber(explorePrice(kind))) return;
    if (kind == ExploreKind::Vip && model().getVipExploreTimes() >= Hero::getInstance().getVipLevel()) {
        return toast(tr("L_tsyjTips_6"));
    }
    request(SocketRequestType::ExploreInAct, {{"type", kind}}, &ActExploreLayer::ReceiveExploreRecordData);
}

void ActExploreLayer::ReceiveExploreRecordData(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    // A reply without a list of prizes opens no popup, but the page is still redrawn.
    if (reply["record"].isArray()) {
        present<ActShowExploreGoodsLayer>(z::kAlert, readExplorePrizes(reply["record"]), tr("L_tsyjTips_7"));
    }
    updateReceiveUI();
}

}  // namespace game
