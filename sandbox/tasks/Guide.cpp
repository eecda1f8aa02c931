#include "sandbox/tasks/Guide.h"

#include "sandbox/Facts.h"
#include "sandbox/base/Role.h"

namespace sandbox {
namespace {

using enum NewbieGuideStage;

/// Whether the request is the one after which a stage could not be played again from its start.
bool endsStage(NewbieGuideStage stage, const RequestServed& request) {
    switch (stage) {
        case Prologue: return request.is(GameOperateType::PrologueBattleOver);
        case LifePro:
        case IronFac:
        case OilFac:
        case CrystalFac: return request.is(SocketRequestType::BuildUpgrade);
        case Monster: return request.is(SocketRequestType::MonsterCreate);
        case Pve: return request.is(SocketRequestType::AttackPve);
        // The first reward claimed may have been the only one.
        case Mission: return request.is(SocketRequestType::ReceivePlanAward);
        // The newcomer's only command book is spent.
        case Last: return request.is(GameOperateType::UpgradeCaptain);
        default: return false;
    }
}

}  // namespace

void installGuide(Registry& registry) {
    registry.onFact<RequestServed>([](Player& player, const RequestServed& request) {
        NewbieGuideStage& stage = player.state<Role>().guide;
        if (endsStage(stage, request)) stage = nextStage(stage);
    });
    registry.on(GameOperateType::PrologueBattleOver, [](Player&, const Json&) { return noReply(); });
    registry.on(GameOperateType::NewbieGuideClosed, [](Player& player, const Json&) {
        player.state<Role>().guide = Finished;
        player.push("closeNewbieGuide");
        return noReply();
    });
}

}  // namespace sandbox
