#pragma once

#include <functional>
#include <string_view>

#include "base/rules/Jobs.h"
#include "engine/core/Owner.h"
#include "net/Reply.h"
#include "shell/Prelude.h"

/// Finishing at once and cancelling, which work alike for buildings, research and every production queue.
namespace game {

/// A countdown that the player can buy off or call off. Its functions change the models and may run after the screen
/// that asked has gone, so they hold no node but through `Weak` or `Live`.
struct Job {
    CreateJobType type;
    /// What names the job to the server.
    Json data;
    /// What the analytics call the purchase: a literal.
    std::string_view purchaseName;
    /// The seconds left; 0 or less once it is over.
    std::function<int()> remaining;
    /// Completes it. The gems have been taken.
    std::function<void()> finish;
    /// Drops it and gives back what the reply refunds.
    ReplyCallback cancel;
};

/// Tells whether a reply is a success, and shows the refusal when it is not. Empty stands for the usual `accepted`.
using ReplyCheck = std::function<bool(const Reply&)>;

/// Names the price and, on a yes, sends the request; offers the gems shop to a player who is short. The question lapses
/// with `asker`. A job that has ended by then is only reported as such.
void askToFinishNow(const Owner& asker, Job job, ReplyCheck check = {});
void askToCancel(const Owner& asker, Job job, ReplyCheck check = {});
/// Answers the oldest finish still waiting: takes the gems and completes the job, or shows the refusal. It comes by the
/// reply's name, so a reply that arrives after its screen has closed or the wait has timed out still counts.
void receiveFinishedJob(const Reply& reply);
/// At a new session.
void forgetAskedFinishes();

}  // namespace game
