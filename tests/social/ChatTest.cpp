/*
 * Follows chat lines from the server's JSON into the lists of the world, alliance and private
 * channels. A line is parsed, checked against the black list and stored, or first held back while
 * a translation is on its way. The first group of tests runs without waiting for any service; the
 * second starts a local sandbox, points the host settings at it and has to wait for its answers
 * before reading the lists. Chat data, pending translations, host settings, hero and language are
 * shared by the whole process, so tests reset what they change.
 */
#include <chrono>
#include <thread>

#include "base/Hero.h"
#include "engine/core/Scheduler.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/Files.h"
#include "host/Settings.h"
#include "net/rules/CBase64.h"
#include "sandbox/Sandbox.h"
#include "sandbox/social/Translator.h"
#include "shell/Locallanguage.h"
#include "shell/Switches.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatTranslationData.h"
#include "social/chat/PlayerList.h"
#include "tests/support/ModelTest.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Chat : public ModelTest {
protected:
    Chat() {
        ChatData::destroyInstance();
        // Lines still waiting for a translation are kept outside the chat data and have to be
        // dropped separately.
        ChatTranslationData::getIntence().deleteTranslData();
        host::settings() = {};
    }

    // The sender's battle power of 9'000'000'000 is deliberately beyond 32 bits, so a narrower
    // field on the way would show.
    static Json line(ChatType type, std::string message, int senderId = 5) {
        return {{"heroInfo", Json::array({senderId, 3, "Ada", 20, 9'000'000'000, 1, "DE"})},
                {"chatType", type},
                {"message", std::move(message)}};
    }

    void receive(const Json& message) { chat.save_chat_info(message.dump()); }

    std::vector<std::string> worldTexts() const {
        std::vector<std::string> texts;
        for (const ChatDataStruct& stored : chat.world_chat_list()) texts.push_back(stored.text);
        return texts;
    }

    ChatData& chat = ChatData::getInstance();
};

TEST_F(Chat, KeepsTheNewestLinesOfEachChannel) {
    for (int i = 0; i < 12; ++i) receive(line(ChatType::World, std::to_string(i)));
    receive(line(ChatType::Alliance, "ours"));
    receive(line(ChatType::Private, "psst"));
    receive(line(ChatType::Alliance, "again"));

    ASSERT_EQ(chat.world_chat_list().size(), 11U);
    // The world's list also takes alliance and private lines: 12 + 3 = 15 came in, 11 stay, and
    // "0" to "3" are gone.
    EXPECT_EQ(chat.world_chat_list().front().text, "4");
    EXPECT_EQ(chat.world_chat_list().back().localId, 14);
    EXPECT_EQ(chat.private_chat_list().at(0).localId, 13);
    EXPECT_EQ(chat.team_chat_list().at(1).localId, 13);
    EXPECT_EQ(chat.team_chat_list().at(1).battlePower, 9'000'000'000);
}

TEST_F(Chat, ReceiptsAndUnreadableLinesAreNotStored) {
    // A state marks a receipt for a line the player sent. With the sender's details it reports
    // success and stores nothing; the one below, which lacks them, puts a message on screen.
    receive(line(ChatType::Private, "sent").set("state", 1));
    EXPECT_TRUE(chat.getSendMessage());
    receive(json(R"({"chatType": 5, "state": 1})"));
    EXPECT_THAT(shownTexts(), ElementsAre(tr("L_gwjbzx")));

    // Empty, cut off, not an object, without a sender, with a sender of the wrong type, or of an
    // unknown channel: each is dropped without stopping the lines after it.
    for (const char* text : {"", "{", "[1]", R"({"chatType": 1})", R"({"heroInfo": 4, "chatType": 1})",
                             R"({"heroInfo": [1], "chatType": 77})"}) {
        chat.save_chat_info(text);
    }
    EXPECT_THAT(worldTexts(), IsEmpty());
}

TEST_F(Chat, ComposesTitlesAndTips) {
    const auto share = [&](ChatType type, std::string_view title) {
        receive(line(type, "cmF3").set("title", json(title)));
    };
    // The first entry tells an attack ("1") from a defence ("2"). In an arena report the second
    // tells a win ("1") from a defeat ("2"), so "2", "1" reads as fought off.
    share(ChatType::WorldBattleReport, R"(["1", "1", "3"])");
    // A name that looks like a format or a placeholder has to appear exactly as written. The
    // winner called "[goods]" below is the same trap for the lucky day text.
    share(ChatType::AllianceBattleReport, R"(["2", "2", "%s[name]"])");
    // A title that is no array falls back to the bare heading, while an unknown first entry, as in
    // the last arena report, gives an empty text; both lines are still stored.
    share(ChatType::WorldBattleReport, "null");
    share(ChatType::WorldPvpReport, R"(["2", "1", "Bo"])");
    share(ChatType::AlliancePvpReport, R"(["1", "2", "Bo"])");
    share(ChatType::WorldPvpReport, R"(["3", "1", "Bo"])");
    receive(
        json(R"({"chatType": 6, "message": {"type": 1, "hero": "[goods]", "goods": "GeneChip_3_2_1", "number": 5}})"));

    EXPECT_THAT(worldTexts(),
                ElementsAre("Battle report: attack on " + WorldMapData::getBuildingName(WorldResourceType{3}),
                            "Battle report: under attack (%s[name])", "Battle report", "Arena: I fought off Bo",
                            "Arena: I challenged Bo and lost", "",
                            "Lucky day! [goods] has won Blue chip-Piercing Gene Chip X5"));
    EXPECT_EQ(chat.team_chat_list().at(0).rawMessage, "cmF3");
}

TEST_F(Chat, TheBlackListSilencesAPlayerAndADamagedOneIsDropped) {
    const std::string path = files::writablePath() + "black_list.json";
    const PlayerList blocked = PlayerList::blackList();
    EXPECT_TRUE(blocked.add({"Ada", 5}));
    EXPECT_FALSE(blocked.add({"Ada", 5}));
    EXPECT_EQ(files::read(path), R"([{"name":"Ada","id":5}])");
    EXPECT_FALSE(PlayerList::contacts().contains(5));
    receive(line(ChatType::World, "blocked"));
    receive(line(ChatType::World, "heard", 6));

    // Removing the last player deletes the file instead of leaving an empty list in it.
    blocked.remove(5);
    EXPECT_FALSE(files::exists(path));
    // The damaged list counts as empty, so the line gets through, and reading it deletes the file.
    files::write(path, R"([{"id": 5)");
    receive(line(ChatType::World, "forgiven"));
    EXPECT_FALSE(files::exists(path));
    EXPECT_THAT(worldTexts(), ElementsAre("heard", "forgiven"));
}

TEST_F(Chat, ARecordIsFiledInOrderWithoutTheBlockedOrTheUnreadable) {
    PlayerList::blackList().add({"Ada", 5});
    Json record = Json::array();
    for (const Json& message : {line(ChatType::World, "first", 6), line(ChatType::World, "blocked"),
                                json(R"({"chatType": 2, "message": "notice"})"), line(ChatType::Alliance, "ours", 7)}) {
        record.push(CBase64::Encode(message.dump()));
    }
    // Neither an undecodable text nor a number may stop the rest of the record from being filed.
    record.push("not Base64 of a line").push(3);
    chat.save_chat_record(record);
    EXPECT_THAT(worldTexts(), ElementsAre("first", "notice", "ours"));
    EXPECT_EQ(chat.team_chat_list().size(), 1U);
}

TEST_F(Chat, ALongRecordLeavesEachChannelAsItsLinesOneByOneWould) {
    PlayerList::blackList().add({"Ada", 5});
    std::vector<Json> lines;
    // Few alliance and private lines among many others, so that some outlast the world's lines around them.
    for (int i = 0; i < 60; ++i) {
        const ChatType type = i % 13 == 0 ? ChatType::Alliance : i % 17 == 0 ? ChatType::Private : ChatType::World;
        // Every seventh line comes from the blocked sender 5. Alliance lines fall on 0, 13, 26, 39
        // and 52, and 0 is blocked, which leaves the four expected below.
        lines.push_back(line(type, std::to_string(i), i % 7 == 0 ? 5 : 6));
        if (i % 11 == 0) lines.push_back(json(R"({"chatType": 2, "message": "notice"})"));
    }
    const auto texts = [](const std::vector<ChatDataStruct>& list) {
        std::vector<std::string> all;
        for (const ChatDataStruct& stored : list) all.push_back(stored.text);
        return all;
    };
    for (const Json& message : lines) receive(message);
    const auto world = texts(chat.world_chat_list());
    const auto team = texts(chat.team_chat_list());
    const auto personal = texts(chat.private_chat_list());
    ASSERT_EQ(team.size(), 4U);

    // The lists are emptied so that the record alone fills them; the black list stays in force for
    // both ways.
    chat.clearAllChatRecord();
    Json record = Json::array();
    for (const Json& message : lines) record.push(CBase64::Encode(message.dump()));
    chat.save_chat_record(record);
    EXPECT_EQ(texts(chat.world_chat_list()), world);
    EXPECT_EQ(texts(chat.team_chat_list()), team);
    EXPECT_EQ(texts(chat.private_chat_list()), personal);
}

class Translation : public Chat {
protected:
    // The service is a member and therefore already running here, so its port is known.
    Translation() {
        host::settings().translationAddress = fmt::format("http://127.0.0.1:{}", service->webPort());
        host::settings().translationId = sandbox::kTranslationId;
        host::settings().translationKey = sandbox::kTranslationKey;
    }
    // The settings outlive the test, and the address in them would point at a service that has
    // stopped.
    ~Translation() override { host::settings() = {}; }

    static void awaitAnswers() {
        // Waits at most 5000 * 2 ms, about ten seconds, so a lost answer fails a test instead of
        // hanging it. The update of zero seconds then lets the main scheduler do its work without
        // moving any countdown.
        for (int tries = 0; tries < 5000 && !HttpClient::get().isIdle(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        Scheduler::main().update(0);
    }

    std::unique_ptr<sandbox::Sandbox> service = sandbox::Sandbox::start({.packFolder = IRONBLOOM_PACK});
};

TEST_F(Translation, SignedTextsComeBackWholeAndFailuresUntranslated) {
    receive(line(ChatType::World, "Всем привет!"));
    // The signs that have a meaning in a web address and the line break must survive both the
    // signature and the transfer, and both lines of the text must come back.
    receive(line(ChatType::World, "да & q=1 #+%\n大家好！"));
    receive(line(ChatType::World, "already English"));
    // The lines received before this still come back translated, so changing the key affects later
    // requests alone; the next line keeps its own words.
    host::settings().translationKey = "wrong";
    receive(line(ChatType::World, "Хороший бой!"));
    // A notice has no sender and does not queue behind the pending lines, which is why it ends up
    // first.
    receive(json(R"({"chatType": 2, "message": "first"})"));
    awaitAnswers();

    // With no service to answer, the line has to appear in its original words rather than be lost.
    service->setWebServerUp(false);
    receive(line(ChatType::World, "大家好！"));
    awaitAnswers();
    EXPECT_THAT(worldTexts(), ElementsAre("first", "Hello, everyone!", "(ru>en) да & q=1 #+%\nHello, everyone!",
                                          "already English", "Хороший бой!", "大家好！"));
}

TEST_F(Translation, AReaderOfTraditionalChineseIsShownTraditionalCharacters) {
    Locallanguage::choose(LanguageType::TraditionalChinese);
    // This text is Chinese already but in simplified characters, so it still needs converting; the
    // German one has to arrive in traditional characters too.
    receive(line(ChatType::World, "谢谢帮忙！"));
    receive(line(ChatType::Alliance, "Danke für die Hilfe!"));
    awaitAnswers();
    Locallanguage::choose(LanguageType::English);
    EXPECT_THAT(worldTexts(), ElementsAre("謝謝幫忙！", "謝謝幫忙！"));
}

TEST_F(Translation, ALineNeverOvertakesAnEarlierOne) {
    receive(line(ChatType::World, "Хороший бой!"));
    // Without an address the next line needs no answer, yet it is held until the one before it has
    // been stored.
    host::settings().translationAddress.clear();
    receive(line(ChatType::World, "ready at once"));
    EXPECT_THAT(worldTexts(), IsEmpty());
    awaitAnswers();
    EXPECT_THAT(worldTexts(), ElementsAre("Good fight!", "ready at once"));
}

TEST_F(Translation, ThePlayersOwnLineIsShownAsTypedInItsPlace) {
    // The hero's number now equals the sender of the second line, which makes that line the
    // player's own: it is not translated but still waits its turn.
    Hero::getInstance().setHeroID("7");
    receive(line(ChatType::World, "Хороший бой!"));
    receive(line(ChatType::World, "Всем привет!", 7));
    EXPECT_THAT(worldTexts(), IsEmpty());
    awaitAnswers();
    EXPECT_THAT(worldTexts(), ElementsAre("Good fight!", "Всем привет!"));
    Hero::getInstance().setHeroID("");
}

TEST_F(Translation, LinesOfAnEarlierLoginAreDroppedAndTheSwitchIsObeyed) {
    receive(line(ChatType::World, "Хороший бой!"));
    // The first line is still waiting for its answer; when that arrives, it must not bring the
    // line back.
    ChatTranslationData::getIntence().deleteTranslData();
    // With translation off the next line is stored at once in its own words.
    GeneralMethod::setOpenTransl(false);
    receive(line(ChatType::World, "大家好！"));
    awaitAnswers();
    EXPECT_THAT(worldTexts(), ElementsAre("大家好！"));
}

}  // namespace
}  // namespace game
