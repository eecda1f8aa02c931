/*
 * Moves the player's base to a map tile in two halves joined by a record of the requested moves.
 * `offer` plays an animation and asks for confirmation, and `moveDefineItemCallback` checks the
 * conditions, sends the request and records the move. `receiveBaseMoved` takes that record when
 * the reply comes and then updates the position and the item or gems.
 */
#include "world/map/BaseRelocation.h"

#include "base/Asked.h"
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

Asked<BaseRelocation::Move>& askedMoves() {
    static Asked<BaseRelocation::Move> moves;
    return moves;
}

}  // namespace

void receiveBaseMoved(const Reply& reply) {
    // The record is taken before the reply is judged, so a refused move uses up its entry too and
    // cannot be mistaken for the next one.
    const auto move = askedMoves().take();
    if (!move || !accepted(reply)) return;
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
    // Ignores further taps while the animation runs; `ask` clears the flag just before the
    // question appears.
    if (std::exchange(relocationPending_, true)) return;
    playButtonSound();
    // Whether an item is used is settled here, so the question, the request and the later payment
    // agree even if the backpack changes in between.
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
    // Gems are checked only when no item pays for the move.
    if (!move.hasRelocationItem && !GeneralMethod::checkGoldNumber(kRelocationGems)) return;
    if (!countdowns.getUnionGarrisionVector().empty()) {
        alert(tr("L_wfbl"));
        return;
    }
    // The reply goes to `receiveBaseMoved`; the callback only keeps the waiting view up until then.
    const bool sent = request(SocketRequestType::MoveBase,
                              {{"targetX", static_cast<int>(move.tile.x)},
                               {"targetY", static_cast<int>(move.tile.y)},
                               {"useGold", !move.hasRelocationItem}},
                              [](const Reply&) {});
    // Recorded only if the request went out, since an entry without a reply would be matched to a
    // later one.
    if (sent) askedMoves().push(move);
}

void forgetAskedMoves() {
    askedMoves().clear();
}

}  // namespace game
