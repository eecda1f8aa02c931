#pragma once

#include "base/buildings/Jobs.h"
#include "engine/scene/Node.h"
#include "shell/rules/Countdowns.h"

/// The orders of the production queues as jobs, which can be cancelled or finished for gems.
namespace game {

Job propsJob(const EffectTimeStrcut& order);
Job breedingJob(const MonsterTimeStruct& order);
Job reformJob(const MonReformTimeStruct& order);
Job researchJob(ResearchType type);

/// Gives a row its cancel button and, while the job is running, its finish-now button. Their questions lapse with
/// `pane`, not with the row, which may be rebuilt meanwhile.
void addJobButtons(Node& row, const Owner& pane, const Job& job, bool running);

}  // namespace game
