/*
 * Routes a chat request to the player's Conversation, which pushes each line to the client, keeps
 * a short history and schedules a scripted answer. The history starts with a greeting and some
 * opening remarks; later lines all go through post, which decides whether they are kept. A shared
 * report is fetched by emitting ReportWanted, which the mailbox answers by filling in the content.
 * Requests themselves get no reply, since the results travel as "chat" pushes.
 */
#include "sandbox/social/Chat.h"

#include <array>
#include <deque>

#include "net/rules/CBase64.h"
#include "sandbox/alliance/Alliance.h"
#include "sandbox/base/Role.h"
#include "sandbox/production/Strength.h"
#include "sandbox/social/Mailbox.h"
#include "sandbox/world/Neighbours.h"
#include "shell/rules/Text.h"
#include "social/rules/Chat.h"

namespace sandbox {
namespace {

// The constructor files 7 lines when the player has an ally, so 4 more fit before the greeting is
// the first to drop out.
constexpr std::size_t kHistoryLength = 11;
constexpr double kSecondsToAnswer = 3;

// The speaker has to be a name that findNeighbour knows, since lineOf dereferences the result
// without a check.
struct Remark {
    std::string_view speaker;
    std::string_view text;
};

// Those that are in the translator's phrase book reach every player in their own language.
constexpr auto kOpeningRemarks = std::to_array<Remark>({
    {"Mortimer", "Who wants to join our alliance?"},
    {"夜行者", "哪里能找到水晶？"},
    {"Зимний Волк", "Всем привет!"},
    {"Kitsune", "🧟🧟🧟 ➡️ 🏭💥"},
});
constexpr auto kWorldAnswers = std::to_array<Remark>({
    {"Зимний Волк", "Хороший бой!"},
    {"夜行者", "大家好！"},
    {"Scrapjaw", "My base is under attack!"},
    {"Kitsune", "👋😄"},
});
constexpr auto kAllyAnswers = std::to_array<std::string_view>({"Danke für die Hilfe!", "打得好！", "💪🧬"});
constexpr auto kPrivateAnswers = std::to_array<std::string_view>({"Thanks for the help!", "🤝", "Good fight!"});

Json newLine(ChatType type, const Json& message) {
    return {{"chatType", type}, {"message", message}, {"time", GeneralMethod::getCurrentTime(false)}};
}

// heroInfo is read by position, so this order (id, rank, name, level, power, sex, country) has to
// match the overload for the player. The VIP level is derived from the level: 20 / 8 gives 2.
Json lineOf(const Neighbour& speaker, ChatType type, std::string_view text) {
    const Json heroInfo = Json::array({Json(speaker.id).asInt(), speaker.rank, speaker.name, speaker.level,
                                       speaker.power, speaker.sex, speaker.country});
    return newLine(type, text).merge({{"heroInfo", heroInfo}, {"vipLevel", speaker.level / 8}});
}

Json lineOf(World& world, const Remark& remark) {
    return lineOf(*findNeighbour(world, remark.speaker), ChatType::World, remark.text);
}

// Name, level and power are taken as they are now, so a line in the history does not follow later
// changes.
Json lineOf(Player& player, ChatType type, std::string_view text) {
    const Role& role = player.state<Role>();
    const Json heroInfo = Json::array({heroNumber(player), medalRank(player), role.name, role.hero.level,
                                       battlePower(player), role.sex, role.locale});
    return newLine(type, text).merge({{"heroInfo", heroInfo}, {"vipLevel", role.vip.level}});
}

/// The strongest of the player's scripted allies, or null.
const Neighbour* talkativeAlly(Player& player) {
    // The first match wins, so the result rests on the order in which neighbours() lists them.
    for (const Neighbour& neighbour : neighbours(player.world())) {
        if (areAllies(player, Json(neighbour.id).asInt())) return &neighbour;
    }
    return nullptr;
}

/// The chat as one player hears it.
class Conversation {
public:
    explicit Conversation(Player& player) : player_(player) {
        // The server's own greeting, in the language of the country that the client gave at login.
        constexpr std::array<std::string_view, 5> kWelcome{
            "Welcome to Ironbloom, commander.", "欢迎来到 Ironbloom，指挥官。", "歡迎來到 Ironbloom，指揮官。",
            "Willkommen in Ironbloom, Kommandant.", "Добро пожаловать в Ironbloom, командир."};
        // The texts have to stay in the order of wordingIndex: "TW" gives 2, the third text. The
        // language is fixed here and does not follow a later change of locale.
        const std::string_view welcome = kWelcome.at(wordingIndex(player.state<Role>().locale));
        history_.push_back(newLine(ChatType::Announcement, std::string(welcome)));
        history_.push_back(newLine(ChatType::SystemTip,
                                   {{"type", SystemTipType::WinningStreak}, {"hero", "Mortimer"}, {"times", 10}}));
        for (const Remark& remark : kOpeningRemarks) history_.push_back(lineOf(player.world(), remark));
        if (const Neighbour* ally = talkativeAlly(player)) {
            history_.push_back(lineOf(*ally, ChatType::Alliance, "Hallo zusammen!"));
        }
    }

    Json record() const {
        // Each line is serialised and encoded by itself, whereas post pushes the line as plain
        // JSON.
        return Json::arrayOf(history_, [](const Json& line) { return CBase64::Encode(line.dump()); });
    }

    /// Private lines are not kept.
    void post(const Json& line) {
        // The push comes before the test for private lines, so those still reach the client.
        player_.push("chat", line);
        if (static_cast<ChatType>(line["chatType"].asInt()) == ChatType::Private) return;
        history_.push_back(line);
        if (history_.size() > kHistoryLength) history_.pop_front();
    }

    void say(ChatType type, const std::string& text) {
        // The player's own line goes out first, so the answer follows it. A player without an ally
        // gets no answer in the alliance channel.
        post(lineOf(player_, type, text));
        if (type == ChatType::World) {
            answer(lineOf(player_.world(), next(kWorldAnswers, type)));
        } else if (const Neighbour* ally = talkativeAlly(player_)) {
            answer(lineOf(*ally, type, next(kAllyAnswers, type)));
        }
    }

    /// Neighbours behind a shield are away, like anyone who is not of the cast.
    void whisper(const std::string& name, const std::string& text) {
        constexpr ChatType kType = ChatType::Private;
        const Neighbour* receiver = findNeighbour(player_.world(), name);
        if (!receiver || receiver->isProtected) return post({{"chatType", kType}, {"state", 1}});
        post(lineOf(player_, kType, text).set("state", 1));
        answer(lineOf(*receiver, kType, next(kPrivateAnswers, kType)));
    }

    void share(ChatType type, int id, const std::string& title) {
        Json content;
        // Listeners fill in content through a reference during the emit. If it is still null
        // afterwards, nobody had the report and nothing is posted.
        player_.emit(ReportWanted{isSharedPvpReport(type), id, content});
        if (content.isNull()) return;
        post(lineOf(player_, type, CBase64::Encode(content.dump())).set("title", titleParts(title)));
    }

private:
    /// From "1+2+name", where the name may hold anything.
    static Json titleParts(std::string_view title) {
        Json parts = Json::array();
        // Only the first two plus signs split: "1+2+a+b" gives "1", "2" and "a+b". A title without
        // any becomes a single part.
        for (std::size_t plus = title.find('+'); parts.size() < 2 && plus != title.npos; plus = title.find('+')) {
            parts.push(title.substr(0, plus));
            title.remove_prefix(plus + 1);
        }
        return parts.push(title);
    }

    template <class Answers>
    const typename Answers::value_type& next(const Answers& answers, ChatType channel) {
        // Each channel counts for itself, starting at 0, and wraps around: with three ally
        // answers, the fourth message gets the first one again.
        return answers[answersGiven_[channel]++ % answers.size()];
    }

    void answer(const Json& line) {
        // The line is captured by copy because the caller's is gone when the timer fires; this
        // object has to stay where it is until then. The line's time was set when it was built,
        // about three seconds before it is posted.
        player_.after(kSecondsToAnswer, [this, line] { post(line); });
    }

    Player& player_;
    std::deque<Json> history_;
    std::map<ChatType, std::size_t> answersGiven_;
};

Json chat(Player& player, const Json& body) {
    const auto type = static_cast<ChatType>(body["chatType"].asInt());
    const Json& data = body["chatData"];
    // Without an alliance the request is dropped before anything is posted, with no error to the
    // client.
    if (isOfAlliance(type) && !allianceOf(player)) return noReply();

    Conversation& conversation = player.state<Conversation>();
    if (type == ChatType::World || type == ChatType::Alliance) {
        conversation.say(type, data["message"].asString());
    } else if (type == ChatType::Private) {
        conversation.whisper(data["receiverName"].asString(), data["message"].asString());
    } else if (isSharedReport(type)) {
        conversation.share(type, data["id"].asInt(), data["title"].asString());
    }
    return noReply();
}

void makeNeighbourSay(Player& player, const Json& line) {
    const Neighbour* speaker = findNeighbour(player.world(), line["name"].asString());
    if (!speaker) return;
    // A line without a "chatType" goes to the world channel. Unlike say, this path schedules no
    // answer.
    const auto type = line.has("chatType") ? static_cast<ChatType>(line["chatType"].asInt()) : ChatType::World;
    player.state<Conversation>().post(lineOf(*speaker, type, line["message"].asString()));
}

}  // namespace

void installChat(Registry& registry) {
    registry.onChatRecord(
        [](Player& player, Json& document) { document.set("record", player.state<Conversation>().record()); });
    registry.on(SocketRequestType::Chat, chat);
    registry.cheat("say", makeNeighbourSay);
}

}  // namespace sandbox
