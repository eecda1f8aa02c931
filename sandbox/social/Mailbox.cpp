/*
 * Keeps a player's mails and reports and serves the requests to list, read, claim, send and delete
 * them. Every record goes through Mailbox::file, which gives it the next id; the boxes are just a
 * tag on the record, so lists and counts filter by it. Reports arrive as facts from other
 * features, and ReportWanted hands a stored one back to the chat. System mails hold a pointer to
 * their wording, and the language is chosen anew at each read.
 */
#include "sandbox/social/Mailbox.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <map>
#include <utility>

#include "net/rules/CBase64.h"
#include "sandbox/alliance/Alliance.h"
#include "sandbox/base/Role.h"
#include "sandbox/base/Wallet.h"
#include "sandbox/social/Chat.h"
#include "sandbox/world/MarchReports.h"

namespace sandbox {
namespace {

constexpr int kRefused = 2;

struct Record {
    MailBoxType box;
    /// What its list shows of it, but for "id" and "haveRead".
    Json heading;
    // Plain text for a letter, but a serialised JSON document for a report, which ReportWanted
    // parses again.
    std::string content;
    std::string award{};
    bool read = false;
    bool claimed = false;
    /// A system mail is worded in the reader's language when it is read.
    const Wording* wording = nullptr;
};

std::size_t wordingOf(Player& player) {
    return wordingIndex(player.state<Role>().locale);
}

/// The three boxes share one run of ids, since a record is read and deleted by its id alone.
struct Mailbox {
    /// Newest first.
    std::map<int, Record, std::greater<>> records;
    // Raised before use and never lowered, so the first id is 1 and a deleted id does not come
    // back. That leaves 0 free to mean "from the newest" in listOf.
    int lastId = 0;
    /// How many rows a list sends at most.
    int pageSize = kMailPageSize;

    int file(Record record) { return records.emplace(++lastId, std::move(record)).first->first; }

    // The pointer holds until this record is erased; filing other records does not move it.
    Record* find(const Json& id) {
        const auto found = records.find(id.asInt());
        return found != records.end() ? &found->second : nullptr;
    }

    Json row(int id, std::size_t language) const {
        const Record& record = records.at(id);
        // A system mail's title is set over the heading for each row, so the list follows the
        // reader's current locale.
        Json row = Json{{"id", id}, {"haveRead", record.read ? 1 : 0}}.merge(record.heading);
        if (record.wording) row.set("title", record.wording->title.at(language));
        return row;
    }

    int unread(MailBoxType box) const {
        return static_cast<int>(std::ranges::count_if(
            records, [box](const auto& entry) { return entry.second.box == box && !entry.second.read; }));
    }
};

std::string timeText(Player& player, int hoursAgo = 0) {
    // hoursAgo shifts the time back in whole hours: 2 takes off 7200 seconds.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}",
                       fmt::localtime(static_cast<std::time_t>(player.now()) - hoursAgo * 3600));
}

int fileReport(Player& player, Json heading, const Json& content, bool read) {
    // Callers give what is special to the report; the sender and the time are added here for all
    // of them.
    heading.merge({{"sender", kSystemSender}, {"time", timeText(player)}});
    return player.state<Mailbox>().file(
        {.box = MailBoxType::Reports, .heading = std::move(heading), .content = content.dump(), .read = read});
}

Registry::Handler listOf(MailBoxType box) {
    return [box](Player& player, const Json& body) -> Json {
        const Mailbox& mailbox = player.state<Mailbox>();
        const int maxId = body["maxId"].asInt();
        Json list = Json::array();
        int total = 0;
        // The loop goes on after the page is full because total counts the whole box.
        for (const auto& [id, record] : mailbox.records) {
            if (record.box != box) continue;
            ++total;
            // maxId is exclusive: with ids 30 to 1 in one box, 11 gives 10 and older. Walking from
            // the newest makes the page the records just below it.
            if ((maxId == 0 || id < maxId) && std::cmp_less(list.size(), mailbox.pageSize))
                list.push(mailbox.row(id, wordingOf(player)));
        }
        return {{"total", total}, {"list", list}};
    };
}

Json readEmail(Player& player, const Json& body) {
    Record* record = player.state<Mailbox>().find(body["id"]);
    if (!record) return refuse(kRefused);
    record->read = true;
    const std::string content =
        record->wording ? std::string(record->wording->content.at(wordingOf(player))) : record->content;
    Json reply{{"content", CBase64::Encode(content)}};
    // Both fields are left out for a mail without an award, so their presence tells the client
    // that there is one.
    if (!record->award.empty()) reply.set("award", record->award).set("getAward", record->claimed ? 1 : 0);
    return reply;
}

Json recMailAward(Player& player, const Json& body) {
    Record* record = player.state<Mailbox>().find(body["id"]);
    if (!record || record->award.empty()) return refuse(kRefused);
    // The mark is set in the same step as the test and before the grant, so a second request is
    // refused instead of paid again.
    if (std::exchange(record->claimed, true)) return refuse(kMailAwardTaken);
    return {{"award", grant(player, awardOf(awardStringToList(record->award)))}};
}

Json deleteEmail(Player& player, const Json& body) {
    // The id alone decides, whichever box it is in, and an award not yet claimed goes with the
    // record. An unknown id erases nothing and is refused.
    return player.state<Mailbox>().records.erase(body["id"].asInt()) ? Json() : refuse(kRefused);
}

Json clearAllEmail(Player& player, const Json& body) {
    const auto box = static_cast<MailBoxType>(body["type"].asInt());
    std::erase_if(player.state<Mailbox>().records, [box](const auto& entry) { return entry.second.box == box; });
    return {};
}

Letter letterOf(Player& author, const Json& body) {
    // Only these three fields come from the request, so a player's letter has no award and no
    // wording and counts as sent now.
    return {author.state<Role>().name, body["title"].asString(), body["content"].asString()};
}

Json sendEmail(Player& player, const Json& body) {
    const Letter letter = letterOf(player, body);
    const std::string receiver = body["receiver"].asString();
    const bool toSelf = receiver == letter.sender;
    // The player's own name is accepted without a lookup among the neighbours; any other receiver
    // has to be found there.
    if (letter.content.empty() || !(toSelf || findNeighbour(player.world(), receiver))) return refuse(kRefused);
    keepCopy(player, receiver, letter);
    // Only a letter to oneself arrives in an inbox. One to a neighbour leaves just the copy in the
    // out box.
    if (toSelf) deliver(player, letter);
    return {};
}

Json sendUnionEmail(Player& player, const Json& body) {
    const Letter letter = letterOf(player, body);
    if (letter.content.empty() || !allianceOf(player)) return refuse(kRefused);
    keepCopy(player, "", letter);
    return {};
}

}  // namespace

std::size_t wordingIndex(std::string_view country) {
    constexpr std::pair<std::string_view, std::size_t> kCountries[] = {
        {"CN", 1}, {"SG", 1}, {"TW", 2}, {"HK", 2}, {"MO", 2}, {"DE", 3}, {"AT", 3}, {"CH", 3}, {"RU", 4}, {"BY", 4}};
    const auto* found = std::ranges::find(kCountries, country, &std::pair<std::string_view, std::size_t>::first);
    // A country that is not listed falls back to 0, English. "AT" gives 3, German.
    return found != std::end(kCountries) ? found->second : 0;
}

void deliver(Player& player, const Letter& letter) {
    Json heading{{"sender", letter.sender}, {"title", letter.title}, {"time", timeText(player, letter.hoursOld)}};
    if (!letter.award.empty()) heading.set("type", kMailWithAward);
    Mailbox& mailbox = player.state<Mailbox>();
    const int id = mailbox.file({.box = MailBoxType::Inbox,
                                 .heading = heading,
                                 .content = letter.content,
                                 .award = letter.award,
                                 .read = letter.read,
                                 .wording = letter.wording});
    // The row is a copy, so encoding its title for the push leaves the stored heading as it was.
    // Taking it from row() gives a system mail its title in the reader's language.
    Json row = mailbox.row(id, wordingOf(player));
    player.push("newEmail", row.set("title", CBase64::Encode(row["title"].asString())));
}

void keepCopy(Player& player, const std::string& receiver, const Letter& letter) {
    const Json heading{{"receiver", receiver}, {"title", letter.title}, {"time", timeText(player, letter.hoursOld)}};
    // Filed as read and without a push.
    player.state<Mailbox>().file(
        {.box = MailBoxType::OutBox, .heading = heading, .content = letter.content, .read = true});
}

void installMailbox(Registry& registry) {
    registry.onNewPlayer(seedMailbox);
    registry.onPersonalData([](Player& player, Json& document) {
        const Mailbox& mailbox = player.state<Mailbox>();
        document.set("emialNum", mailbox.unread(MailBoxType::Inbox))
            .set("reportNum", mailbox.unread(MailBoxType::Reports));
    });
    registry.onFact<ReportWritten>([](Player& player, const ReportWritten& report) {
        // Filed as unread, so it adds to "reportNum", and pushed at once. A scouting report below
        // is filed as read and not pushed.
        const int id = fileReport(player, {{"type", report.type}, {"target", report.target}}, report.content, false);
        player.push("newReport", player.state<Mailbox>().row(id, wordingOf(player)));
    });
    registry.onFact<Scouted>([](Player& player, const Scouted& scouted) {
        // The id is written back into the fact, so whoever emitted it can use it once the emit
        // returns.
        scouted.id = fileReport(player, scouted.title, scouted.report, true);
    });
    registry.onFact<ReportWanted>([](Player& player, const ReportWanted& wanted) {
        const Record* record = wanted.ofArena ? nullptr : player.state<Mailbox>().find(wanted.id);
        // Ids are shared by all boxes, so without this test the id of a letter could pass for a
        // report. Arena reports are not looked up here, and content that does not parse gives
        // null.
        if (record && record->box == MailBoxType::Reports)
            wanted.content = Json::parse(record->content).value_or(Json());
    });

    registry.on(SocketRequestType::GetEmailList, listOf(MailBoxType::Inbox));
    registry.on(SocketRequestType::GetReportList, listOf(MailBoxType::Reports));
    registry.on(SocketRequestType::GetSendEmailList, listOf(MailBoxType::OutBox));
    registry.on(SocketRequestType::ReadEmail, readEmail);
    registry.on(SocketRequestType::RecMailAward, recMailAward);
    registry.on(SocketRequestType::DeleteEmail, deleteEmail);
    registry.on(SocketRequestType::ClearAllEmail, clearAllEmail);
    registry.on(SocketRequestType::SendEmail, sendEmail);
    registry.on(SocketRequestType::SendUnionEmail, sendUnionEmail);

    registry.cheat("mail", [](Player& player, const Json& mail) {
        deliver(player, {mail["sender"].asString(kSystemSender), mail["title"].asString(), mail["content"].asString(),
                         mail["award"].asString()});
    });
    // A mailbox with nothing in it, for a role that has not been sent anything yet.
    registry.cheat("emptyMailbox", [](Player& player, const Json&) { player.state<Mailbox>().records.clear(); });
    // An inbox filled up to that many mails, filed without a push, that its list sends in one page.
    registry.cheat("paddedMailbox", [](Player& player, const Json& argument) {
        Mailbox& mailbox = player.state<Mailbox>();
        const auto inInbox = [](const auto& entry) { return entry.second.box == MailBoxType::Inbox; };
        // The argument is the total wanted, not the number to add: with 12 mails there and 50
        // asked for, the loop files 38.
        const auto filed = static_cast<int>(std::ranges::count_if(mailbox.records, inInbox));
        for (int mail = filed; mail < argument["mails"].asInt(); ++mail) {
            const Json heading{{"sender", fmt::format("Commander {}", mail % 977)},
                               {"title", fmt::format("Report of the raid on base {}", mail)},
                               {"time", timeText(player, mail % 48)}};
            mailbox.file({MailBoxType::Inbox, heading, "Nothing more to say."});
        }
        // Counting the records of all boxes gives a page at least as large as the inbox. The size
        // is only ever raised here.
        mailbox.pageSize = std::max(mailbox.pageSize, static_cast<int>(mailbox.records.size()));
    });
}

}  // namespace sandbox
