// What opening a long list costs: the longest frame, against a short one, and the memory that it holds.

#include <fmt/format.h>

#include "net/rules/Envelope.h"
#include "shell/kit/Palette.h"
#include "social/Screens.h"
#include "social/mail/EMailLayer.h"
#include "social/mail/MailData.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"

namespace bench {
namespace {

using namespace game;

constexpr int kRuns = 3;
/// Long enough for the longest list to be read, however it is sliced.
constexpr int kFramesOpen = 3 * kFramesPerSecond;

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
    /// What the screen and its model hold once the list is read.
    double heldBytes;
};

/// From the frame that opens the mail box, which asks for the inbox, to some seconds after its reply.
Opening openMailbox(Game& game) {
    MailData::releaseData();
    const double before = heapBytes();
    Samples frames;
    frames.add(game.recordFrame([] { openMail(z::kScreen); }));
    for (int frame = 0; frame < kFramesOpen; ++frame) frames.add(game.recordFrame());
    const double held = heapBytes() - before;
    require(EMailLayer::share() != nullptr, "the mail box did not open");
    EMailLayer::share()->remove();
    game.recordFrame();
    return {frames.percentile(100), held};
}

}  // namespace

void mailboxSize() {
    Game game;
    game.play("login");
    game.play("wait 3");

    Samples few;
    for (int run = 0; run < kRuns; ++run) few.add(openMailbox(game).longestFrame);
    fillMailbox(game, 10'000);
    Samples many;
    for (int run = 0; run < kRuns; ++run) many.add(openMailbox(game).longestFrame);
    report("The mail box with 10,000 mails against 10, longest frame", many.median() / few.median(), {1.25, kTimes});

    fillMailbox(game, 100'000);
    const Opening opened = openMailbox(game);
    report("The mail box with 100,000 mails: memory it holds against its bytes", opened.heldBytes / inboxBytes(),
           {5, kTimes});
}

}  // namespace bench
