#include "sandbox/Features.h"
#include "sandbox/tasks/Boosts.h"
#include "sandbox/tasks/Guide.h"

namespace sandbox {

void installTasks(Registry& registry) {
    installBoosts(registry);
    installGuide(registry);
    // TODO(tasks): the player's plan tasks; the HUD asks for them at every login
    registry.on(GameOperateType::PlanMissionProgress, [](Player&, const Json&) -> Json {
        return {{"progress", Json::array({})}};
    });
}

}  // namespace sandbox
