// What opening a long list costs: the longest frame, against a short one, and the memory that it holds.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "alliance/hub/UnionLayer.h"
#include "engine/core/Arrivals.h"
#include "net/rules/Envelope.h"
#include "shell/kit/Palette.h"
#include "shell/kit/Tabs.h"
#include "social/Screens.h"
#include "social/mail/EMailLayer.h"
#include "social/mail/MailData.h"
#include "tasks/Screens.h"
#include "tasks/TasksData.h"
#include "tasks/tasks/TasksLayer.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"

namespace bench {
namespace {

using namespace game;

constexpr int kRuns = 3;
/// Long enough for the longest list to be read, however it is sliced.
constexpr int kFramesOpen = 10 * kFramesPerSecond;

void fillMailbox(Game& game, int mails) {
    game.play(fmt::format(R"(sandbox paddedMailbox {{"mails": {}}})", mails));
}

/// The bytes of the inbox as its list came from the server.
double inboxBytes() {
    Json list = Json::array();
    for (const EMailData& mail : MailData::getInstance().emailList()) {
        list.push(Json{{"id", mail.id},
                       {"haveRead", mail.haveRead},
                       {"sender", mail.sender},
                       {"title", mail.title},
                       {"time", mail.time}});
    }
    const Json reply{{"backCode", -1}, {"total", list.size()}, {"list", list}};
    return static_cast<double>(Envelope{"cmd=>getEmailList", reply.dump()}.toWire(Envelope::kReply).size());
}

struct Opening {
    double longestFrame;
    /// The most that the heap grew by while the list was read.
    double peakBytes;
    /// What the screen and its model hold once it has been read.
    double heldBytes;
};

/// What the mail box's model holds after an opening: nothing, so that the next asks for the inbox again, or the inbox.
enum class Afterwards { Emptied, Kept };

/// From the frame that opens the mail box, which asks for the inbox, to some seconds after its reply. The model must
/// be empty.
Opening openMailbox(Game& game, Afterwards afterwards = Afterwards::Emptied) {
    const double before = heapBytes();
    Samples frames;
    double peak = 0;
    const auto frame = [&](const Work& input) {
        frames.add(game.recordFrame(input));
        peak = std::max(peak, heapBytes() - before);
    };
    frame([] { openMail(z::kScreen); });
    for (int count = 0; count < kFramesOpen; ++count) frame({});
    // A long reply is freed on a thread of its own, which frames in virtual time may outrun.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double held = heapBytes() - before;
    require(EMailLayer::share() != nullptr, "the mail box did not open");
    EMailLayer::share()->remove();
    // Emptied before the frame that takes the screen away, not just before the next opening: freeing 10,000 mails is
    // the benchmark's own doing, and left the caches of the opening frame cold.
    if (afterwards == Afterwards::Emptied) MailData::releaseData();
    game.recordFrame();
    return {frames.percentile(100), peak, held};
}

ui::Tabs* tabsIn(Node& node) {
    if (auto* tabs = dynamic_cast<ui::Tabs*>(&node)) return tabs;
    for (Node* child : node.children()) {
        if (ui::Tabs* tabs = tabsIn(*child)) return tabs;
    }
    return nullptr;
}

/// From the frame that opens the alliance hub, whose list asks for the ranking, to some seconds after its reply.
double openRanking(Game& game) {
    UnionData::getInstance().setDownUnionRankList(false);
    Samples frames;
    // The list is the last tab of a member, the first of anyone else.
    frames.add(game.recordFrame([] {
        openAllianceHub();
        ui::Tabs& tabs = *tabsIn(*UnionLayer::getInstance());
        tabs.select(UnionData::getInstance().hasUnion() ? tabs.count() - 1 : 0);
    }));
    for (int count = 0; count < kFramesOpen; ++count) frames.add(game.recordFrame());
    require(UnionLayer::getInstance() != nullptr, "the alliance hub did not open");
    UnionLayer::getInstance()->remove();
    game.recordFrame();
    return frames.percentile(100);
}

}  // namespace

void rankingSize() {
    Game game;
    // Replies as the client takes them, as for the mail box.
    engine::interceptArrivals({});
    game.play("login");
    game.play("wait 3");

    Samples few;
    for (int run = 0; run < kRuns; ++run) few.add(openRanking(game));
    require(UnionData::getInstance().rankList().size() < 20, "the ranking was long already");
    game.play(R"(sandbox paddedRanking {"alliances": 10000})");
    Samples many;
    for (int run = 0; run < kRuns; ++run) many.add(openRanking(game));
    require(UnionData::getInstance().rankList().size() == 10'000,
            fmt::format("the ranking was not read whole: {}", UnionData::getInstance().rankList().size()));
    report("The alliance ranking with 10,000 alliances against 10, longest frame", many.median() / few.median(),
           {1.25, kTimes});
}

void mailboxSize() {
    Game game;
    // The driver stands in the gate to play hostile servers, and so has every reply copied and read again on the main
    // thread. None is played here: replies come as they do to the client, read on the connection's thread.
    engine::interceptArrivals({});
    game.play("login");
    game.play("wait 3");
    MailData::releaseData();
    game.recordFrame();

    Samples few;
    for (int run = 0; run < kRuns; ++run) few.add(openMailbox(game).longestFrame);
    fillMailbox(game, 10'000);
    Samples many;
    for (int run = 0; run < kRuns; ++run) many.add(openMailbox(game).longestFrame);
    report("The mail box with 10,000 mails against 10, longest frame", many.median() / few.median(), {1.25, kTimes});

    fillMailbox(game, 100'000);
    const Opening opened = openMailbox(game, Afterwards::Kept);
    require(std::ssize(MailData::getInstance().emailList()) == 100'000, "the mail box was not read whole");
    const double bytes = inboxBytes();
    report("The mail box with 100,000 mails: memory it adds against its bytes", opened.peakBytes / bytes, {5, kTimes});
    report("The mail box with 100,000 mails: memory it holds once read, against its bytes", opened.heldBytes / bytes,
           {5, kTimes});
}

void taskListSize() {
    Game game;
    game.play("login");
    game.play("wait 3");
    // As a server may send it: one task, listed again and again.
    Json rows = Json::array();
    for (int row = 0; row < 5000; ++row) rows.push(Json::array({2, 4, 4, 0}));
    game.play(fmt::format("answer planMissionProgress {}", Json{{"backCode", -1}, {"progress", rows}}.dump()));
    Samples frames;
    frames.add(game.recordFrame([] { openTasks(); }));
    for (int count = 0; count < kFramesPerSecond; ++count) frames.add(game.recordFrame());
    require(TasksLayer::getInstance() != nullptr, "the tasks did not open");
    require(TasksData::getInstance().getNormalTasks().size() == 5000, "the tasks were not read whole");
    report("The tasks with 5,000 listed, longest frame", frames.percentile(100), {500, kMilliseconds});
}

}  // namespace bench
