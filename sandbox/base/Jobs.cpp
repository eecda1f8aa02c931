/*
 * Finishes or cancels a job without knowing what kind it is. A request's type and data go out as a
 * fact; the listener that serveJobs registered for that type writes the job it finds into
 * findJob's local variable, and completeJob or cancelJob then calls the job's own function.
 */
#include "sandbox/base/Jobs.h"

#include "sandbox/base/Wallet.h"

namespace sandbox {
namespace {

constexpr int kNoSuchJob = 1;

/// The fact by which the feature that owns a kind of job is asked for one.
struct JobWanted {
    CreateJobType type;
    const Json& data;
    // Refers to a local of findJob, so a listener must fill it during the emit and not keep it.
    std::optional<RunningJob>& found;
};

std::optional<RunningJob> findJob(Player& player, const Json& type, const Json& data) {
    std::optional<RunningJob> job;
    player.emit(JobWanted{static_cast<CreateJobType>(type.asInt()), data, job});
    return job;
}

Json completeJob(Player& player, const Json& body) {
    const auto job = findJob(player, body["completeType"], body["completeData"]);
    if (!job) return refuse(kNoSuchJob);
    // Payment comes before finish, so a player who cannot pay keeps the job running.
    const int price = finishNowPrice(job->remaining);
    if (!payGems(player, price)) return refuse(kCannotAfford);
    job->finish();
    return {{"spendGold", price}};
}

Json cancelJob(Player& player, const Json& body) {
    const auto job = findJob(player, body["cancelType"], body["cancelData"]);
    return job ? job->cancel() : refuse(kNoSuchJob);
}

}  // namespace

void catchUpWithClient(Timer job) {
    if (job.remaining() <= 1) job.finishNow();
}

void serveJobs(Registry& registry, CreateJobType type, JobFinder find) {
    registry.onFact<JobWanted>([type, find = std::move(find)](Player& player, const JobWanted& wanted) {
        // A listener for another type must leave `found` alone, or it would wipe out the job
        // already found.
        if (wanted.type == type) wanted.found = find(player, wanted.data);
    });
}

Json refund(Player& player, const ResourcesData& cost) {
    player.state<Wallet>().resources += cost;
    // The amounts go out as text here, whereas pushResources sends numbers.
    return {{"getIron", std::to_string(cost.getIron())},
            {"getOil", std::to_string(cost.getOil())},
            {"getCrystal", std::to_string(cost.getCrystal())},
            {"getVirus", std::to_string(cost.getVirus())},
            {"getInfect", std::to_string(cost.getInfect())}};
}

void installJobs(Registry& registry) {
    registry.on(SocketRequestType::CompleteCreate, completeJob);
    registry.on(SocketRequestType::CancelCreate, cancelJob);
}

}  // namespace sandbox
