/*
 * Turns the server's chat messages into lines of three capped lists: world, team and private. A
 * message without a sender, or with translation off, is filed at once through fileLine. The others
 * go to ChatTranslationData, and translation_Chat_Conent files a line with its translated text. A
 * batch is first thinned by survivors, which works out what the lists would still hold at its end.
 * Blocked senders are refused in filePlayerLine, and each call that files something refreshes the
 * HUD once.
 */
#include "social/chat/ChatData.h"

#include <array>

#include "base/Screens.h"
#include "commander/genes/GeneData.h"
#include "engine/core/Utf8.h"
#include "shell/Awards.h"
#include "shell/Locallanguage.h"
#include "shell/Switches.h"
#include "shell/kit/Dialogs.h"
#include "shell/rules/Text.h"
#include "social/chat/ChatTranslationData.h"
#include "social/chat/PlayerList.h"
#include "world/WorldMapData.h"

namespace game {
namespace {

using Lines = std::vector<ChatDataStruct>;

/// A text that another player may have written.
std::string plainText(const Json& value) {
    return utf8::repaired(value.asString());
}

// The number is cast unchecked, so callers must cope with values outside the enum, as the switches
// here do with their default case.
ChatType typeOf(const Json& message) {
    return static_cast<ChatType>(message["chatType"].asInt());
}

/// The server's answer to a private line of the player's own: with a sender it was delivered, without one it was not.
bool isReceipt(const Json& message) {
    return typeOf(message) == ChatType::Private && message["state"].asInt() == 1;
}

void append(Lines& lines, ChatDataStruct line) {
    // Numbers run on from the newest line, so they keep rising while old lines drop off the front.
    // In an empty list the line keeps the number that it came with.
    if (!lines.empty()) line.localId = lines.back().localId + 1;
    if (lines.size() >= ChatData::kMaxLines) lines.erase(lines.begin());
    lines.push_back(std::move(line));
}

// The sender comes as an array: id, honour level, name, level, battle power, sex and country code,
// in that order. An empty `translated` means that the message's own text is shown.
ChatDataStruct readPlayerLine(const Json& message, const std::string& translated) {
    const Json& sender = message["heroInfo"];
    ChatDataStruct line{.text = translated.empty() ? plainText(message["message"]) : utf8::repaired(translated),
                        .senderName = plainText(sender[2]),
                        .countryCode = plainText(sender[6]),
                        .senderLevel = sender[3].asInt(),
                        .vipLevel = message["vipLevel"].asInt(),
                        .chatType = typeOf(message),
                        .senderId = sender[0].asInt(),
                        .honourLevel = sender[1].asInt(),
                        .battlePower = sender[4].asInt64(),
                        .time = plainText(message["time"]),
                        .sex = sender[5].asInt(),
                        .reportType = -1};
    // A shared report shows a title made from [type, kind, name] in place of its text, translated
    // or not. The message itself is kept as received in rawMessage, apart from the displayed text.
    if (isSharedReport(line.chatType)) {
        const auto titleOf = isSharedPvpReport(line.chatType) ? ChatData::getPVPReportTitle : ChatData::getReportTitle;
        const Json& title = message["title"];
        line.reportType = title[0].asInt();
        line.text = titleOf(line.reportType, title[1].asInt(), plainText(title[2]));
        line.rawMessage = message["message"].asString();
    }
    return line;
}

/// Genes and chips are named with their quality.
std::string nameWithQuality(const std::string& awardKey) {
    const AwardKey award = AwardKey::parse(awardKey);
    std::string name = GeneralMethod::getAwardName(awardKey);
    if (award.kind == AwardKey::Kind::Gene) return GeneData::getGeneQuality(award.second) + "-" + name;
    if (award.kind == AwardKey::Kind::GeneChip) return GeneData::getChipQuality(award.second) + "-" + name;
    return name;
}

std::string composeTip(const Json& tip) {
    const std::string hero = plainText(tip["hero"]);
    const std::string goods = tip["goods"].asString();
    switch (static_cast<SystemTipType>(tip["type"].asInt())) {
        case SystemTipType::RarePrize:
            // The amount is added only when the tip carries one: a "number" of 3 appends " X3".
            return tr("L_xtts1", {{"name", hero}, {"goods", nameWithQuality(goods)}}) +
                   (tip.has("number") ? fmt::format(" X{}", tip["number"].asInt()) : "");
        case SystemTipType::LevelReached:
            return tr("L_xtts2",
                      {{"name", hero}, {"goods", GeneralMethod::getAwardName(goods)}, {"level", tip["level"].asInt()}});
        case SystemTipType::WinningStreak: return tr("L_xtts3", {{"name", hero}, {"times", tip["times"].asInt()}});
    }
    return "";
}

constexpr bool isOneOrTwo(int code) {
    return code == 1 || code == 2;
}

}  // namespace

ChatData& ChatData::getInstance() {
    static ChatData instance;
    return instance;
}

void ChatData::destroyInstance() {
    // Assigns a fresh state to the one instance, so references obtained earlier stay valid and see
    // the emptied lists.
    getInstance() = ChatData();
}

void ChatData::save_chat_info(const std::string& chatJson) {
    const Json message = GeneralMethod::stringToDocument(chatJson).value_or(Json());
    // With translation on, a player's line is only handed over here and enters no list yet. System
    // lines and receipts without a sender have nothing to translate and are filed directly.
    if (message.has("heroInfo") && GeneralMethod::isOpenTransl()) {
        ChatTranslationData::getIntence().starTransla(chatJson, message["message"].asString());
    } else {
        translation_Chat_Conent(chatJson, "");
    }
}

void ChatData::save_chat_record(const Json& record) {
    const bool translating = GeneralMethod::isOpenTransl();
    // Read once for the whole batch, so that the set is not rebuilt for every message.
    const Blocked blocked = readBlocked();
    std::vector<std::string> texts;
    std::vector<Json> messages;
    texts.reserve(record.size());
    messages.reserve(record.size());
    // The whole batch is decoded before any of it is filed, because survivors has to count from
    // the newest message back. Both vectors grow together, so one index finds a message and its
    // source text.
    for (const Json& encoded : record.items()) {
        texts.push_back(GeneralMethod::myBase64Decode(encoded.asString()));
        messages.push_back(GeneralMethod::stringToDocument(texts.back()).value_or(Json()));
    }
    const std::vector<bool> kept = survivors(messages, blocked);
    bool filed = false;
    for (std::size_t index = 0; index < messages.size(); ++index) {
        if (!kept[index]) continue;
        const Json& message = messages[index];
        if (translating && message.has("heroInfo")) {
            ChatTranslationData::getIntence().starTransla(texts[index], message["message"].asString());
        } else {
            // fileLine must stand on the left: with `filed` first, the || would skip the filing of
            // every line after the first success.
            filed = fileLine(message, "", blocked) || filed;
        }
    }
    if (filed) hud::updateChatData(true);
}

// Marks the messages worth filing. Without it, a long record would be translated and filed only
// for most of it to be pushed out again by newer lines. Messages that take no place in a list stay
// marked, since fileLine may still have to act on them.
std::vector<bool> ChatData::survivors(std::span<const Json> messages, const Blocked& blocked) {
    std::vector<bool> kept(messages.size(), true);
    // Counted from the newest: how many lines each list will take after this one.
    std::size_t world = 0;
    std::size_t team = 0;
    std::size_t personal = 0;
    // True for the newest kMaxLines lines counted, and false from the next older one on.
    const auto takes = [](std::size_t& count) { return ++count <= kMaxLines; };
    // A copy in a channel's list also goes to the world's, and either keeps it.
    const auto takesEither = [&takes, &world](std::size_t& channel) {
        // Both counters must advance for each line. The world's is therefore raised before the ||,
        // which could otherwise skip it.
        const bool inWorld = takes(world);
        return takes(channel) || inWorld;
    };
    for (std::size_t index = messages.size(); index-- > 0;) {
        const Json& message = messages[index];
        const ChatType type = typeOf(message);
        if (!message.has("heroInfo")) {
            // System lines go to the world list alone. Other messages without a sender, such as
            // the receipt of a failed private line, keep their mark and so still reach fileLine.
            if (type == ChatType::SystemTip || type == ChatType::Announcement) kept[index] = takes(world);
            continue;
        }
        // A blocked sender's line will not be filed, so it must not use up a place that an older
        // line could have.
        if (!message["heroInfo"].isArray() || blocked.contains(message["heroInfo"][0].asInt())) continue;
        switch (type) {
            case ChatType::World:
            case ChatType::WorldBattleReport:
            case ChatType::WorldPvpReport: kept[index] = takes(world); break;
            case ChatType::Alliance:
            case ChatType::AllianceBattleReport:
            case ChatType::AlliancePvpReport: kept[index] = takesEither(team); break;
            case ChatType::Private:
                // A receipt becomes no line, so it is not counted but stays marked, and
                // filePlayerLine still sees it.
                if (!isReceipt(message)) kept[index] = takesEither(personal);
                break;
            default: break;
        }
    }
    return kept;
}

void ChatData::translation_Chat_Conent(const std::string& chatJson, const std::string& translated) {
    const Json message = GeneralMethod::stringToDocument(chatJson).value_or(Json());
    // The blocked players are read at this point, so a sender blocked while the translation was
    // under way is still refused. A message without a sender needs no such check.
    const bool filed = fileLine(message, translated, message.has("heroInfo") ? readBlocked() : Blocked());
    if (filed) hud::updateChatData(true);
}

ChatData::Blocked ChatData::readBlocked() {
    Blocked blocked;
    for (const PlayerList::Entry& player : PlayerList::blackList().entries()) blocked.insert(player.id);
    return blocked;
}

bool ChatData::fileLine(const Json& message, const std::string& translated, const Blocked& blocked) {
    // The sender is tested first because a receipt can come with or without one. With one it goes
    // on to filePlayerLine; without one it ends in the toast below and files nothing.
    if (message.has("heroInfo")) return filePlayerLine(message, translated, blocked);
    if (isReceipt(message)) {
        toast(tr("L_gwjbzx"));
        return false;
    }
    return fileSystemLine(message);
}

// The result tells the caller whether to refresh the HUD. It is false for a malformed or blocked
// sender and true otherwise, even for a receipt, which adds no line.
bool ChatData::filePlayerLine(const Json& message, const std::string& translated, const Blocked& blocked) {
    if (!message["heroInfo"].isArray()) return false;
    const ChatDataStruct line = readPlayerLine(message, translated);
    if (blocked.contains(line.senderId)) return false;

    // A channel's copy is taken from the world list, so that an empty channel starts at the world's number.
    switch (line.chatType) {
        case ChatType::World:
        case ChatType::WorldBattleReport:
        case ChatType::WorldPvpReport: add_world_chat_data(line); break;
        case ChatType::Alliance:
        case ChatType::AllianceBattleReport:
        case ChatType::AlliancePvpReport:
            add_world_chat_data(line);
            // A channel that already has lines continues its own count. If the world's copy is
            // number 41 and the team list is empty, the team's copy is 41 too; if the next
            // alliance line is 45 in the world, it is 42 in the team.
            add_team_chat_data(world_.back());
            break;
        case ChatType::Private:
            if (isReceipt(message)) {
                setSendMessage(true);
            } else {
                add_world_chat_data(line);
                add_private_chat_data(world_.back());
            }
            break;
        default: break;
    }
    return true;
}

bool ChatData::fileSystemLine(const Json& message) {
    const ChatType type = typeOf(message);
    const bool isTip = type == ChatType::SystemTip;
    // Any other type without a sender is dropped here, and the HUD is not refreshed for it.
    if (!isTip && type != ChatType::Announcement) return false;
    // A tip's message is an object from which the text is composed, while an announcement's is the
    // text itself. The id and VIP level of -1 stand for a line that no player sent; the honour
    // level is 0 for a tip and -1 for an announcement.
    add_world_chat_data({.text = isTip ? composeTip(message["message"]) : plainText(message["message"]),
                         .senderName = tr("L_xtgg"),
                         .vipLevel = -1,
                         .chatType = type,
                         .senderId = -1,
                         .honourLevel = isTip ? 0 : -1,
                         .time = plainText(message["time"])});
    return true;
}

void ChatData::add_world_chat_data(ChatDataStruct line) {
    append(world_, std::move(line));
}

void ChatData::add_team_chat_data(ChatDataStruct line) {
    append(team_, std::move(line));
}

void ChatData::add_private_chat_data(ChatDataStruct line) {
    append(private_, std::move(line));
}

void ChatData::clearAllChatRecord() {
    // With the lists empty, the next line filed starts the numbering afresh.
    world_.clear();
    team_.clear();
    private_.clear();
}

std::string ChatData::getReportTitle(int type, int kind, const std::string& name) {
    if (!isOneOrTwo(type) || !isOneOrTwo(kind)) return tr("L_zdbg");
    // For kind 1 the name is the number of a resource type in text form, so "3" is turned into the
    // building name of type 3. For kind 2 it is used as it stands.
    const std::string opponent =
        kind == 1 ? WorldMapData::getBuildingName(static_cast<WorldResourceType>(myConvert<int>(name))) : name;
    return tr("L_zdbg") + tr(type == 1 ? "L_gj" : "L_zaodaogj", {{"name", opponent}});
}

std::string ChatData::getPVPReportTitle(int type, int kind, const std::string& name) {
    constexpr std::array<std::array<std::string_view, 2>, 2> kOutcomes{
        {{"L_bgts_3", "L_bgts_4"}, {"L_bgts_6", "L_bgts_5"}}};
    // Keeps both indexes below within 0 and 1. Other codes give an empty title here, whereas
    // getReportTitle falls back to its general one.
    if (!isOneOrTwo(type) || !isOneOrTwo(kind)) return "";
    // The kind picks the row and the type the column: type 2 of kind 1 reads [0][1], "L_bgts_4".
    // The name is filled in after the two texts are joined, so either may hold the placeholder.
    return fill(tr("L_bgts_2") + tr(kOutcomes[kind - 1][type - 1]), {{"name", name}});
}

}  // namespace game
