/*
 * Sends the player's garrisons to allies and looks after those that scripted allies send in
 * return. A march that sets out in sendGarrison makes Guests::sendFrom file a guest with a timer;
 * when it runs out, arrive decides by the player's acceptance setting whether the newcomer takes
 * over the defence. Whether a guest has arrived is read from its timer, and the defender is kept
 * as an id that is looked up on each use. Leaving the alliance sends every guest home.
 */
#include "sandbox/alliance/Guests.h"

#include <algorithm>

#include "sandbox/alliance/Activity.h"
#include "sandbox/alliance/Installers.h"
#include "sandbox/world/Marches.h"
#include "shell/rules/Text.h"
#include "world/rules/MarchPlan.h"

namespace sandbox {
namespace {

constexpr int kNoSuchGarrison = 1;
constexpr int kAlreadyGuarded = 4;
constexpr int kNoAlly = 5;

// A defenderId of 0 tells the client that this garrison has not taken over the defence.
void pushState(Player& player, int id, MarchState state, int defenderId = 0) {
    player.push("beGarrisonArrival", {{"id", id}, {"state", state}, {"recId", defenderId}});
}

/// The ally returns the favour.
Json sendGarrison(Player& player, const Json& body) {
    const Vec2 tile = targetTile(body);
    const auto site = player.world().state<Atlas>().siteAt(tile);
    if (!site || !site->owner || !areAllies(player, myConvert<int>(site->owner->id))) return refuse(kNoAlly);
    Marches& marches = player.state<Marches>();
    // Marches on their way back don't count, so a tile can be guarded again as soon as the earlier
    // garrison has turned round.
    const auto guardsIt = [&](const auto& entry) {
        return entry.second.target.tile == tile && entry.second.state != MarchState::Returning;
    };
    if (std::ranges::any_of(marches.all(), guardsIt)) return refuse(kAlreadyGuarded);

    Json reply = marches.sendGarrison(body);
    // Only a reply with an id counts as a march that set out. Otherwise it is passed on as it is,
    // with no deed booked and no garrison in return.
    if (reply.has("id")) {
        recordDeed(*allianceOf(player), *membershipOf(player), ActivityDeed::Garrison);
        player.state<Guests>().sendFrom(*site->owner, marchSeconds(tile, baseTile(player), {}));
    }
    return reply;
}

Json operate(Player& player, const Json& body) {
    // Whatever is not Choose counts as standing down, which leaves the base without a chosen
    // guest.
    const bool chosen = body["operate"].asInt() == static_cast<int>(GarrisonOperation::Choose);
    if (!player.state<Guests>().choose(body["id"].asInt(), chosen)) return refuse(kNoSuchGarrison);
    return {{"id", body["id"]}, {"operate", body["operate"]}};
}

Json setAcceptance(Player& player, const Json& body) {
    // Checked here because arrive casts the stored number straight back to GarrisonAcceptance.
    const auto state = body["state"].asIntIn(0, static_cast<int>(GarrisonAcceptance::Strongest));
    if (!state || !allianceOf(player)) return refuse(kNoMember);
    player.state<PersonalRecord>().garrisonAcceptance = *state;
    return {{"state", *state}};
}

}  // namespace

// An id without a guest simply means no defender. That covers 0 as well as a defender that was
// dismissed or beaten, and since ids are not reused, an old one can't point to a later guest.
const Guest* Guests::defender() const {
    const auto guest = guests_.find(defenderId_);
    return guest != guests_.end() ? &guest->second : nullptr;
}

Json Guests::rows() const {
    return Json::arrayOf(guests_, [this](const auto& entry) {
        const Guest& guest = entry.second;
        return Json::array({guest.id, isHere(guest.id) ? MarchState::Staying : MarchState::Marching, guest.sender,
                            guest.arrival.remaining(), armyFormJson(guest.army), guest.id == defenderId_ ? 1 : 0});
    });
}

void Guests::sendFrom(const Neighbour& ally, int seconds) {
    // One garrison per ally, told apart by name; one that is still marching counts too.
    if (std::ranges::any_of(guests_, [&](const auto& entry) { return entry.second.sender == ally.name; })) return;
    const int id = ++lastId_;
    guests_[id] = {id, ally.name, ally.army, ally.power, player_.after(seconds, [this, id] { arrive(id); })};
    player_.push("getUnionGarrision",
                 {{"id", id}, {"friendName", ally.name}, {"time", seconds}, {"army", armyFormJson(ally.army)}});
}

// A timer that has stopped is the only sign of arrival, so there is no second flag to keep in
// step.
bool Guests::isHere(int id) const {
    return guests_.contains(id) && !guests_.at(id).arrival.isRunning();
}

void Guests::arrive(int id) {
    const auto acceptance = static_cast<GarrisonAcceptance>(player_.state<PersonalRecord>().garrisonAcceptance);
    // Equal power doesn't displace the defender: against 500, an arrival of 500 stays in reserve
    // and one of 501 takes over.
    const bool stronger = !defender() || guests_.at(id).power > defender()->power;
    const bool takesOver =
        acceptance == GarrisonAcceptance::Newest || (acceptance == GarrisonAcceptance::Strongest && stronger);
    if (takesOver) defenderId_ = id;
    pushState(player_, id, MarchState::Staying, takesOver ? id : 0);
}

bool Guests::choose(int id, bool chosen) {
    if (!isHere(id)) return false;
    defenderId_ = chosen ? id : 0;
    return true;
}

bool Guests::dismiss(int id) {
    return isHere(id) && guests_.erase(id) > 0;
}

void Guests::sendAllHome() {
    for (auto& [id, guest] : guests_) {
        // A timer still running after the guests are cleared would report a garrison as staying
        // that has gone home.
        guest.arrival.cancel();
        pushState(player_, id, MarchState::Returning);
    }
    guests_.clear();
}

// A beaten defender is removed and the survivors are ignored. Without a defender neither branch
// changes anything.
void Guests::sufferAttack(const ArmyForm& survivors, bool beaten) {
    if (beaten) {
        guests_.erase(defenderId_);
    } else if (defender()) {
        guests_.at(defenderId_).army = survivors;
    }
}

void installGarrisons(Registry& registry) {
    registry.on(SocketRequestType::UnionGarrision, sendGarrison);
    registry.on(SocketRequestType::OperateGarrision, operate);
    registry.on(SocketRequestType::SetGarrisionState, setAcceptance);
    registry.onPersonalData([](Player& player, Json& data) { data.set("garrision", player.state<Guests>().rows()); });
    registry.onFact<GarrisonDismissed>([](Player& player, const GarrisonDismissed& recall) {
        // The answer travels back in the fact itself, so whoever raised it can tell whether the id
        // was a guest that had arrived.
        recall.found = player.state<Guests>().dismiss(recall.id);
    });
    registry.onFact<LeftAlliance>([](Player& player, const LeftAlliance&) { player.state<Guests>().sendAllHome(); });
    registry.cheat("garrison", [](Player& player, const Json& order) {
        if (const Neighbour* ally = findNeighbour(player.world(), order["from"].asString()))
            player.state<Guests>().sendFrom(*ally, order["seconds"].asInt(1));
    });
}

}  // namespace sandbox
