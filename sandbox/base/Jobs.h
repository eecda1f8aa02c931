#pragma once

#include <functional>
#include <optional>

#include "base/rules/Jobs.h"
#include "base/rules/ResourcesData.h"
#include "sandbox/Player.h"

// The requests "completeCreate" and "cancelCreate", for every kind of job. A feature only says how to find its own:
//
//     serveJobs(registry, CreateJobType::Research, [](Player& player, const Json& data) -> std::optional<RunningJob>
//     {...});
namespace sandbox {

struct RunningJob {
    /// The seconds left, which set the price of finishing.
    int remaining = 0;
    /// Completes it. The gems have been paid.
    std::function<void()> finish;
    /// Drops it, gives back its cost and returns the members of the reply.
    std::function<Json()> cancel;
};

/// Takes the request's "completeData" or "cancelData". Empty when no such job runs or waits.
using JobFinder = std::function<std::optional<RunningJob>(Player&, const Json& data)>;

/// The client counts down on a tick of its own, and so sees a job end up to a second early. A request that builds on
/// the result must not be refused for that: this finishes a job that is so near its end.
void catchUpWithClient(Timer job);

void serveJobs(Registry& registry, CreateJobType type, JobFinder find);
/// Gives resources back, and returns them as a cancellation's reply names them.
Json refund(Player& player, const ResourcesData& cost);

void installJobs(Registry& registry);

}  // namespace sandbox
