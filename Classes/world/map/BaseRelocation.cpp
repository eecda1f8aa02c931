#include "world/map/BaseRelocation.h"

#include <optional>

#include "base/Gems.h"
#include "base/Hero.h"
#include "shell/MusicManagement.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "world/Screens.h"
#include "world/map/TileViews.h"
#include "world/rules/MapRules.h"

namespace game {
namespace {

/// The move asked for last. Its reply may come after the wait has timed out and every screen's callback has lapsed.
std::optional<BaseRelocation::Move> askedMove;

}  // namespace

void receiveBaseMoved(const Reply&) {
    const auto move = std::exchange(askedMove, std::nullopt);
    if (!move) return;
    Hero& hero = Hero::getInstance();
    hero.setPositionInWorld(move->tile);
    updatePlayerPos(move->tile);
    if (move->hasRelocationItem) {
        hero.updateMaterial(kRelocationGoodsCode, kRelocationGoodsType, 1, false);
        host::analytics::onUse("Goods_4_2_name", 1);
    } else {
        chargeGems(kRelocationGems, "搬迁");
    }
}

void BaseRelocation::offer(Vec2 tile) {
    if (std::exchange(relocationPending_, true)) return;
    playButtonSound();
    const Move move{tile,
                    Hero::getInstance().getDataFromBackpack(kRelocationGoodsCode, kRelocationGoodsType).number > 0};
    const auto ask = [this, move] {
        relocationPending_ = false;
        confirm(fmt::format("{}({})", tr(move.hasRelocationItem ? "L_gjbql" : "L_jbbq"), tileText(move.tile)),
                [this, move] { moveDefineItemCallback(move); });
    };
    add(ui::picture("space1.png"), atPoint(tileCenter(tile)))
        .run({GeneralMethod::createAnimate("space", 1, 7), act::call(ask), act::remove()});
}

void BaseRelocation::moveDefineItemCallback(Move move) {
    const TimeController& countdowns = TimeController::getInstence();
    if (!countdowns.getMMissionTimeStructVec().empty()) {
        alert(tr("L_wfbq"));
        return;
    }
    if (!move.hasRelocationItem && !GeneralMethod::checkGoldNumber(kRelocationGems)) return;
    if (!countdowns.getUnionGarrisionVector().empty()) {
        alert(tr("L_wfbl"));
        return;
    }
    // A success is taken by `receiveBaseMoved`; here only a refusal is told.
    const bool sent = request(SocketRequestType::MoveBase,
                              {{"targetX", static_cast<int>(move.tile.x)},
                               {"targetY", static_cast<int>(move.tile.y)},
                               {"useGold", !move.hasRelocationItem}},
                              [](const Reply& reply) { accepted(reply); });
    if (sent) askedMove = move;
}

}  // namespace game
