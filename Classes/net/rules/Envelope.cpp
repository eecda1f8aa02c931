#include "net/rules/Envelope.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "net/rules/CBase64.h"

namespace game {

using engine::Json;

std::string Envelope::toWire(std::string_view nameMember) const {
    return Json::object().set(nameMember, name).set("data", CBase64::Encode(text)).dump();
}

std::optional<Envelope> Envelope::fromWire(std::string_view wire, std::string_view nameMember) {
    const Json json = Json::parse(wire).value_or(Json());
    if (!json[nameMember].isString() || !json["data"].isString()) return std::nullopt;
    // The text ends at its first zero byte, as the C string of the peer that wrote it does.
    std::string text = CBase64::Decode(json["data"].asString());
    text.resize(std::min(text.find('\0'), text.size()));
    return Envelope{json[nameMember].asString(), std::move(text)};
}

std::vector<Envelope> EnvelopeReader::feed(std::string_view bytes) {
    std::vector<Envelope> complete;
    while (!overflowed_) {
        if (open_.empty()) bytes.remove_prefix(std::min(bytes.find('{'), bytes.size()));
        const size_t closing = bytes.find('}');
        const size_t taken = closing == std::string_view::npos ? bytes.size() : closing + 1;
        overflowed_ = open_.size() + taken > Envelope::kMaxBytes;
        if (overflowed_) break;

        open_.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (closing == std::string_view::npos) break;

        if (auto envelope = Envelope::fromWire(open_, nameMember_)) complete.push_back(std::move(*envelope));
        open_.clear();
    }
    return complete;
}

}  // namespace game
