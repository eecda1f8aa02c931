/*
 * Writes a message as a JSON envelope, reads one back, and cuts a running stream into envelopes.
 * feed() gathers bytes in open_ up to a closing brace and hands them to fromWire(); refuse() gives
 * up an envelope that outgrows the limit. Both open_ and skipping_ last from call to call, so each
 * stream needs its own reader and its bytes in order.
 */
#include "net/rules/Envelope.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Json.h"
#include "net/rules/CBase64.h"

namespace game {
namespace {

constexpr size_t kKeptRoom = 1 << 20;
// A name that does not end within these first bytes is not found, and the refusal then carries an
// empty one.
constexpr size_t kNameSearched = 256;

}  // namespace

using engine::Json;

std::string Envelope::toWire(std::string_view nameMember) const {
    return Json::object().set(nameMember, name).set("data", CBase64::Encode(text)).dump();
}

std::optional<Envelope> Envelope::fromWire(std::string_view wire, std::string_view nameMember) {
    const Json json = Json::parse(wire).value_or(Json());
    if (!json[nameMember].isString() || !json["data"].isString()) return std::nullopt;
    // The text ends at its first zero byte, as the C string of the peer that wrote it does.
    std::string text = CBase64::Decode(json["data"].asString());
    // Without a zero byte find() returns npos, and min() then keeps the whole text.
    text.resize(std::min(text.find('\0'), text.size()));
    return Envelope{json[nameMember].asString(), std::move(text)};
}

std::vector<Envelope> EnvelopeReader::feed(std::string_view bytes) {
    std::vector<Envelope> complete;
    while (!bytes.empty()) {
        if (skipping_) {
            const size_t closing = bytes.find('}');
            bytes.remove_prefix(closing == std::string_view::npos ? bytes.size() : closing + 1);
            skipping_ = closing == std::string_view::npos;
            continue;
        }
        // Bytes before a "{" are dropped only between envelopes; once one is open, all its bytes
        // belong to it.
        if (open_.empty()) bytes.remove_prefix(std::min(bytes.find('{'), bytes.size()));
        if (bytes.empty()) break;

        const size_t closing = bytes.find('}');
        const size_t taken = closing == std::string_view::npos ? bytes.size() : closing + 1;
        // Tested before the bytes are appended, so open_ never exceeds the limit: with a limit of
        // 10, 8 held and 3 more are refused. refuse() consumes nothing; the next round skips these
        // bytes.
        if (open_.size() + taken > maxBytes_) {
            refuse(bytes);
            continue;
        }
        open_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (closing == std::string_view::npos) break;

        if (auto envelope = Envelope::fromWire(open_, nameMember_)) complete.push_back(std::move(*envelope));
        // A long envelope's room is not kept for the short ones that follow.
        if (open_.capacity() > kKeptRoom) std::string().swap(open_);
        open_.clear();
    }
    return complete;
}

void EnvelopeReader::refuse(std::string_view following) {
    // The name comes first, as every writer puts it: {"0":"cmd=>name","data":"...
    std::string head = open_.substr(0, kNameSearched);
    // The name may begin in open_ and end in the new bytes, so the search runs over both joined.
    head.append(following.substr(0, kNameSearched - head.size()));
    const std::string start = fmt::format(R"("{}":")", nameMember_);
    std::string name;
    if (const size_t found = head.find(start); found != std::string::npos) {
        const size_t end = head.find('"', found + start.size());
        if (end != std::string::npos) name = head.substr(found + start.size(), end - found - start.size());
    }
    refused_.push_back({std::move(name)});
    std::string().swap(open_);
    skipping_ = true;
}

}  // namespace game
