/*
 * Gathers the installers of the task features in one call, which passes them the same registry so
 * that each can add its own handlers to it.
 */
#include "sandbox/Features.h"
#include "sandbox/tasks/Boosts.h"
#include "sandbox/tasks/DailyTasks.h"
#include "sandbox/tasks/Draws.h"
#include "sandbox/tasks/Guide.h"
#include "sandbox/tasks/Items.h"
#include "sandbox/tasks/PlanTasks.h"

namespace sandbox {

void installTasks(Registry& registry) {
    installBoosts(registry);
    installGuide(registry);
    installItems(registry);
    installDraws(registry);
    installDailyTasks(registry);
    installPlanTasks(registry);
}

}  // namespace sandbox
