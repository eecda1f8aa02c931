/*
 * Asks the player, sends the request and applies the reply for finishing or cancelling a
 * countdown. A cancellation is settled in its own reply callback. A finish is queued once sent,
 * and receiveFinishedJob takes the oldest entry, so the queue has to keep the order of the
 * requests. Both test the countdown again after the yes, since it may run out while the question
 * is open.
 */
#include "base/buildings/Jobs.h"

#include "base/Asked.h"
#include "base/Gems.h"
#include "base/Hero.h"
#include "net/SocketChat.h"
#include "shell/Locallanguage.h"
#include "shell/kit/AlertBox.h"
#include "shell/kit/Dialogs.h"

namespace game {
namespace {

bool passes(const ReplyCheck& check, const Reply& reply) {
    return check ? check(reply) : accepted(reply);
}

// The reply to a finish brings neither the job nor its check, so both wait here.
struct AskedFinish {
    Job job;
    ReplyCheck check;
};

Asked<AskedFinish>& askedFinishes() {
    static Asked<AskedFinish> finishes;
    return finishes;
}

void finishNow(const Job& job, const ReplyCheck& check) {
    if (job.remaining() <= 0) {
        alert(tr("L_wcwfjs"));
        return;
    }
    // The reply goes to `receiveFinishedJob`; the callback only keeps the waiting view up until then.
    if (SocketChat::getInstance().sendInfoToServer(SocketRequestType::CompleteCreate,
                                                   {{"completeType", job.type}, {"completeData", job.data}},
                                                   [](const Reply&) {})) {
        // Queued only if the request was sent; an entry without a reply would match later replies
        // to the wrong jobs.
        askedFinishes().push({job, check});
    }
}

void cancel(const Job& job, const ReplyCheck& check) {
    if (job.remaining() <= 0) {
        alert(tr("L_wcwfqx"));
        return;
    }
    const auto onReply = [job, check](const Reply& reply) {
        if (passes(check, reply)) job.cancel(reply);
    };
    SocketChat::getInstance().sendInfoToServer(SocketRequestType::CancelCreate,
                                               {{"cancelType", job.type}, {"cancelData", job.data}}, onReply);
}

}  // namespace

void receiveFinishedJob(const Reply& reply) {
    // The entry is taken before the check, so a refused finish also leaves the queue.
    const auto asked = askedFinishes().take();
    if (!asked || !passes(asked->check, reply)) return;
    // Charges the amount in the reply, which may differ from the price the player was shown.
    chargeGems(reply["spendGold"].asInt(), asked->job.purchaseName);
    asked->job.finish();
}

// Entries left from an earlier session would otherwise be paired with the new session's replies.
void forgetAskedFinishes() {
    askedFinishes().clear();
}

void askToFinishNow(const Owner& asker, Job job, ReplyCheck check) {
    // Priced by the seconds left when the question opens.
    const int price = finishNowPrice(job.remaining());
    if (!GeneralMethod::checkGoldNumber(price)) return;
    confirm(tr("L_hfbswc", {{"use", price}}),
            asker.guard([job = std::move(job), check = std::move(check)] { finishNow(job, check); }));
}

void askToCancel(const Owner& asker, Job job, ReplyCheck check) {
    // "Cancel" and "OK" would both read as calling it off: the answers say what each does.
    confirm(tr("L_qxdl"), asker.guard([job = std::move(job), check = std::move(check)] { cancel(job, check); }))
        .setDefineString(tr("L_qxdlqd"))
        .setCancelString(tr("L_qxdljx"));
}

}  // namespace game
