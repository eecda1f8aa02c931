#include "net/Reply.h"
#include "net/handlers/Handlers.h"
#include "net/rules/CBase64.h"
#include "social/chat/ChatData.h"
#include "social/chat/PlayerList.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"

namespace bench {
namespace {

using namespace game;

constexpr int kLinesArriving = 300;
constexpr int kShortRecord = 10;
constexpr int kLongRecord = 10'000;
constexpr int kBlockedPlayers = 100;

/// A world line of one of fifty players, as the server sends it.
std::string lineText(int number) {
    const int speaker = number % 50;
    const Json heroInfo = Json::array({1000 + speaker, 3, fmt::format("Speaker {}", speaker), 20, 12345, 1, "DE"});
    return Json{{"chatType", ChatType::World},
                {"heroInfo", heroInfo},
                {"vipLevel", 2},
                {"time", "10:00"},
                {"message", fmt::format("Line {}: who has crystal to spare near the east field?", number)}}
        .dump();
}

Reply recordOf(int lines) {
    Json record = Json::array();
    for (int number = 0; number < lines; ++number) record.push(CBase64::Encode(lineText(number)));
    return Reply(Json{{"backCode", -1}, {"record", record}}.dump());
}

/// The time of taking a record at login, with the frame that follows.
double secondsToTake(Game& game, const Reply& record) {
    ChatData::getInstance().clearAllChatRecord();
    return wallSecondsOf([&] { game.recordFrame([&record] { applyToModels("worldChatRecord", record); }); });
}

}  // namespace

void chatLines() {
    Game game;
    // The translation is done: the line is filed at once.
    const auto arrive = [number = 0]() mutable {
        ChatData::getInstance().translation_Chat_Conent(lineText(number++), "");
    };

    // A device that has played a while has blocked some, though none of these speakers.
    for (int blocked = 0; blocked < kBlockedPlayers; ++blocked) {
        PlayerList::blackList().add({fmt::format("Pest {}", blocked), 2000 + blocked});
    }
    const double login = wallSecondsOf([&game] { game.play("login"); });
    const Reply shortRecord = recordOf(kShortRecord);
    const Reply longRecord = recordOf(kLongRecord);
    const double withShort = login + secondsToTake(game, shortRecord);
    const double withLong = login + secondsToTake(game, longRecord);

    game.play("tap #chat");
    game.play("wait 1");
    // A frame with a line and one without take turns, so that both meet the same noise.
    Samples withLine;
    Samples atRest;
    for (int line = 0; line < kLinesArriving; ++line) {
        withLine.add(game.recordFrame(arrive));
        atRest.add(game.recordFrame());
    }
    report("A chat line arriving with the chat open: CPU of its frame over one at rest",
           withLine.mean() - atRest.mean(), {0.3, kMilliseconds});
    report("Logging in with 10,000 chat lines against 10", withLong / withShort, {1.25, kTimes});
}

}  // namespace bench
